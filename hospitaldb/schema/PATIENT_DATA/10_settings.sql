-- The hospital's one settings row, read at start-up and before every order save.
CREATE TABLE PATIENT_DATA.tbHospitalInfo (
    Company             TEXT,
    Address1            TEXT,
    Address2            TEXT,
    TinNo               TEXT,
    PhoneNum            TEXT,
    Bygeneric           BIT NOT NULL DEFAULT 0,
    MTSServerName       TEXT,
    IsDRPrint           BIT NOT NULL DEFAULT 0,
    IsNursePrint        BIT NOT NULL DEFAULT 0,
    IsLBDirectCharging  BIT NOT NULL DEFAULT 0,
    IsXRDirectCharging  BIT NOT NULL DEFAULT 0,
    IsUSDirectCharging  BIT NOT NULL DEFAULT 0,
    IsCTDirectCharging  BIT NOT NULL DEFAULT 0,
    IsHSDirectCharging  BIT NOT NULL DEFAULT 0
);
