-- The unit's delivery list: one row each delivery recorded by a nurse.
-- DeliveryTypeID is a service of the unit's section in
-- BUILD_FILE..tbCoOtherRevenue, DoctorID the attending physician.
CREATE TABLE STATION.tbNurseDeliveryList (
    DeliveryID     INTEGER PRIMARY KEY,
    HospNum        TEXT NOT NULL COLLATE NOCASE,
    IDNum          TEXT NOT NULL COLLATE NOCASE,
    Age            TEXT,
    RoomID         TEXT COLLATE NOCASE,
    DeliveryDate   DATETIME NOT NULL,
    DoctorID       TEXT COLLATE NOCASE,
    DeliveryTypeID TEXT COLLATE NOCASE,
    Remarks        TEXT,
    UserID         TEXT
);
CREATE INDEX STATION.ixNurseDeliveryListDate ON tbNurseDeliveryList (DeliveryDate);
