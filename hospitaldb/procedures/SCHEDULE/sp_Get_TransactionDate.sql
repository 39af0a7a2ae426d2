-- The schedule server's present time.
-- params: (none)
SELECT GETDATE() AS Tdate;
