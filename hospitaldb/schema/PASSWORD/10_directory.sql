-- The hospital's user directory. The sign-in password is kept only as a
-- salted hash; the access code that signs transactions only enciphered,
-- in the directory's stored form.
CREATE TABLE PASSWORD.tbpasswordmain (
    EmployeeID         TEXT PRIMARY KEY COLLATE NOCASE,
    LastName           TEXT COLLATE NOCASE,
    FirstName          TEXT COLLATE NOCASE,
    MiddleName         TEXT COLLATE NOCASE,
    Initial            TEXT,
    Position           TEXT,
    OriginalDepartment TEXT,          -- the department the employee belongs to
    PasswordDeptCode   TEXT,          -- two-digit department code of the directory
    PasswordSalt       TEXT,
    PasswordHash       TEXT,
    AccessCode         TEXT,          -- enciphered
    Status             TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX PASSWORD.ixPasswordName ON tbpasswordmain (LastName, FirstName);

-- Which departments' transactions an employee may sign.
CREATE TABLE PASSWORD.tbPasswordDepartment (
    EmployeeID TEXT NOT NULL COLLATE NOCASE,
    DeptCode   TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (EmployeeID, DeptCode)
);
