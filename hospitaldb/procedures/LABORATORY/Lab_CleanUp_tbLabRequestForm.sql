-- Deletes the request-form rows of a user before a new form is prepared.
-- params: @UserID
DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = TRIM(@UserID);
