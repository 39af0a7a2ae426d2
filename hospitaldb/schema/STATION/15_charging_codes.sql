-- The departments whose charges a station may post, in the order its charge
-- and assessment screens list them.
CREATE TABLE STATION.tbNurseChargingCode (
    StationID TEXT NOT NULL COLLATE NOCASE,
    RevenueID TEXT NOT NULL COLLATE NOCASE,   -- BUILD_FILE..tbCoRevenueCode
    SortOrder INTEGER NOT NULL,
    PRIMARY KEY (StationID, RevenueID)
);
