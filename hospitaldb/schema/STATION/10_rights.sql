-- The unit's catalogue of rights and each employee's rights text
-- ("|1|3|10": a bar before each code).
CREATE TABLE STATION.tbNurseUserSettings (
    ItemID      TEXT PRIMARY KEY,
    Description TEXT,
    Status      TEXT NOT NULL DEFAULT 'A'
);

CREATE TABLE STATION.tbNurseUserRights (
    EmployeeID     TEXT PRIMARY KEY COLLATE NOCASE,
    EmployeeRights TEXT,
    UpdatedBy      TEXT,
    UpdatedOn      DATETIME
);
