-- A department's clearance of an admission or registration for discharge:
-- once ClearDate is set the department takes no more requests or charges
-- for the patient. A row with a Null ClearDate is a clearance begun and not
-- finished.
CREATE TABLE STATION.tbNurseDeptClearance (
    IDNum      TEXT NOT NULL COLLATE NOCASE,
    DeptCode   TEXT NOT NULL COLLATE NOCASE,   -- 'LB', 'XR', ..., 'ZTK'
    ClearDate  DATETIME,
    ClearedBy  TEXT,
    Remarks    TEXT,
    PRIMARY KEY (IDNum, DeptCode)
);
