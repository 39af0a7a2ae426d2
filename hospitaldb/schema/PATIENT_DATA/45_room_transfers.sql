-- The moves of admitted patients from room to room, with the rate the new
-- room is charged at from the move on.
CREATE TABLE PATIENT_DATA.tbRoomTransfer (
    TransferID   INTEGER PRIMARY KEY,
    IDNum        TEXT NOT NULL COLLATE NOCASE,
    FromRoomID   TEXT COLLATE NOCASE,
    ToRoomID     TEXT NOT NULL COLLATE NOCASE,
    TransferDate DATETIME NOT NULL,
    RoomRate     REAL NOT NULL DEFAULT 0,
    UserID       TEXT,
    TransferFlag TEXT
);
CREATE INDEX PATIENT_DATA.ixRoomTransferIDNum ON tbRoomTransfer (IDNum, TransferDate);

-- The operations done in a stay, as the ward records them; the discharge
-- order offers them as its operation procedure.
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN Procedures TEXT;
