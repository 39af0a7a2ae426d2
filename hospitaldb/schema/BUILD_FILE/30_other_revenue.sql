-- Services charged outside the examination departments (operations,
-- procedures of the units), each of one section (OtherSectionID: the
-- operating room "OR", a unit's code, ...), with a price per room class.
CREATE TABLE BUILD_FILE.tbCoOtherRevenue (
    OtherRevenueID TEXT PRIMARY KEY COLLATE NOCASE,
    OtherRevenue   TEXT NOT NULL,
    OtherSectionID TEXT NOT NULL COLLATE NOCASE,
    SectionID      TEXT,
    ORSection      TEXT,
    RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL, RateG REAL, RateH REAL,
    Status         TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX BUILD_FILE.ixOtherRevenueSection ON tbCoOtherRevenue (OtherSectionID, OtherRevenue);
