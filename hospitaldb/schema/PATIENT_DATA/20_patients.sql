-- Patients, their admissions (in-patients) and out-patient registrations.
-- Text keys compare without regard to case, as the hospital's server does.

CREATE TABLE PATIENT_DATA.tbMaster (
    HospNum        TEXT PRIMARY KEY COLLATE NOCASE,
    LastName       TEXT COLLATE NOCASE,
    FirstName      TEXT COLLATE NOCASE,
    MiddleName     TEXT COLLATE NOCASE,
    Sex            TEXT,              -- 'M' or 'F'
    BirthDate      DATETIME,
    CivilStatusID  TEXT,              -- BUILD_FILE..tbCoCivilStatus
    BloodType      TEXT,
    Street         TEXT,
    Barangay       TEXT,
    City           TEXT,
    Province       TEXT,
    ContactNo      TEXT,
    AccountNum     TEXT,              -- empty: the patient pays personally
    Company        TEXT               -- payer when AccountNum is a company's
);
CREATE INDEX PATIENT_DATA.ixMasterName ON tbMaster (LastName, FirstName);

-- One row an admission. DischDate Null while admitted; BillingDate set when
-- the account was closed. The Okey flags allow each department's charges;
-- Null counts as cash basis.
CREATE TABLE PATIENT_DATA.tbPatient (
    IDNum               TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum             TEXT NOT NULL COLLATE NOCASE,
    AdmDate             DATETIME NOT NULL,
    DischDate           DATETIME,
    BillingDate         DATETIME,
    RoomID              TEXT COLLATE NOCASE,
    Age                 TEXT,
    AdmType             TEXT,
    Membership          TEXT,
    HowAdmittedID       TEXT,           -- BUILD_FILE..tbCoHowAdmitted
    AdmittingDr         TEXT,           -- BUILD_FILE..tbCoDoctor
    AttendingDr1        TEXT,
    AttendingDr2        TEXT,
    AdmittingDiagnosis  TEXT,
    ChiefComplaint      TEXT,
    AdmittingImpression TEXT,
    FinalDiagnosis      TEXT,           -- written at discharge
    AccountNum          TEXT,
    Company             TEXT,
    LateCharges         INTEGER NOT NULL DEFAULT 0,
    OkeyLab   BIT, OkeyXray BIT, OkeyUltra BIT, OkeyCS BIT, OkeyPH BIT, OkeyPT BIT,
    OkeyCT    BIT, OkeyRTS  BIT, OkeyAU    BIT, OkeyNU BIT, OkeyHS BIT
);
CREATE INDEX PATIENT_DATA.ixPatientHospNum ON tbPatient (HospNum);
CREATE INDEX PATIENT_DATA.ixPatientRoom ON tbPatient (RoomID, DischDate);
-- The admissions still open, with what the unit's patient list shows of
-- them: as small as the hospital's census however many years lie behind
-- it, and the list needs no row of the table. DischDate stays the second
-- column so the list's filter picks this index over ixPatientRoom.
CREATE INDEX PATIENT_DATA.ixPatientAdmitted
    ON tbPatient (RoomID, DischDate, IDNum, HospNum, AdmDate, BillingDate, OkeyLab, OkeyXray, OkeyUltra, OkeyCS, OkeyPH,
                  OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS)
    WHERE DischDate IS NULL;

-- The admission's nursing extras: diet, package, the unit's own cash-basis
-- flag (OkeyZTK, 0 = cash basis), patient's own medicines, transplant and
-- dialysis status. Kept in the order of its key: one look-up a patient
-- listed, in a tree as deep as the few columns allow.
CREATE TABLE PATIENT_DATA.tbPatient2 (
    IDNum        TEXT PRIMARY KEY COLLATE NOCASE,
    DietID       TEXT,
    DietRemarks  TEXT,
    PackageID    TEXT,
    OkeyZTK      INTEGER,
    PatientsMed  INTEGER,
    TransplantID TEXT,
    DialysisID   TEXT
) WITHOUT ROWID;

-- Out-patient registrations; the number ends in "B".
CREATE TABLE PATIENT_DATA.tbOutPatient (
    IDNum          TEXT PRIMARY KEY COLLATE NOCASE,
    HospNum        TEXT NOT NULL COLLATE NOCASE,
    AdmDate        DATETIME NOT NULL,
    DischDate      DATETIME,
    BillingDate    DATETIME,
    DeptCode       TEXT,              -- the unit that registered the visit
    Doctor1        TEXT,
    Doctor2        TEXT,
    Doctor3        TEXT,
    ChiefComplaint TEXT,
    Diagnosis1     TEXT,              -- the doctor's diagnosis of the visit
    HowAdmittedID  TEXT,
    RateType       TEXT,              -- OPD classification
    PackageID      TEXT,
    AccountNum     TEXT,
    Company        TEXT,
    LateCharges    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX PATIENT_DATA.ixOutPatientHospNum ON tbOutPatient (HospNum);
CREATE INDEX PATIENT_DATA.ixOutPatientDate ON tbOutPatient (DeptCode, AdmDate);
-- The unit's open visits, found without reading its past ones.
CREATE INDEX PATIENT_DATA.ixOutPatientOpen ON tbOutPatient (DeptCode, DischDate);
