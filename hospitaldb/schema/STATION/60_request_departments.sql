-- The further departments a station may send examination requests to from
-- the chart, beside its laboratory, x-ray and ultrasound lists.
CREATE TABLE STATION.tbNurseRequestDepartment (
    StationID TEXT NOT NULL COLLATE NOCASE,
    RevenueID TEXT NOT NULL COLLATE NOCASE,   -- BUILD_FILE..tbCoRevenueCode
    SortOrder INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (StationID, RevenueID)
);
