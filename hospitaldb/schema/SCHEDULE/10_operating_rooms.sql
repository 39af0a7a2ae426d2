-- The operating rooms' schedule: the rooms, the settings of the operating
-- day, the appointments booked in the rooms and the operations the nursing
-- units request. Lengths and the day's settings are in minutes.

CREATE TABLE SCHEDULE.tbORRoom (
    RoomID    TEXT PRIMARY KEY COLLATE NOCASE,
    RoomName  TEXT NOT NULL,
    SortOrder INTEGER NOT NULL DEFAULT 0,
    Status    TEXT NOT NULL DEFAULT 'A'
);

-- One row. StartTime: the time of day the operating day begins (its date
-- part means nothing); DayLength: how long the day is shown; the increment:
-- the length of one time row of the day's schedule.
CREATE TABLE SCHEDULE.tbORApplication (
    StartTime         DATETIME NOT NULL,
    DayLength         INTEGER NOT NULL,
    ScheduleIncrement INTEGER NOT NULL
);

CREATE TABLE SCHEDULE.tbORCategory (
    CategoryID   TEXT PRIMARY KEY COLLATE NOCASE,
    CategoryName TEXT NOT NULL
);

-- The requests of the nursing units, as sent; the operating-room desk
-- confirms them.
CREATE TABLE SCHEDULE.tbORRequest (
    RequestID          INTEGER PRIMARY KEY AUTOINCREMENT,
    ScheduleDate       DATETIME NOT NULL,
    StartTime          DATETIME NOT NULL,
    Description        TEXT,
    IDNum              TEXT COLLATE NOCASE,
    HospNum            TEXT COLLATE NOCASE,
    RequestedBy        TEXT,
    OperationID        TEXT,           -- BUILD_FILE..tbCoOtherRevenue of section OR
    SurgeonID          TEXT,           -- BUILD_FILE..tbCoDoctor
    AnesthesiologistID TEXT,
    StationID          TEXT,
    Remarks            TEXT,
    RequestDate        DATETIME NOT NULL
);

-- An appointment holds its room from StartTime for Length minutes.
-- RequestID: the request it was booked for (Null for one booked at the desk).
CREATE TABLE SCHEDULE.tbORSchedule (
    ScheduleID  INTEGER PRIMARY KEY AUTOINCREMENT,
    RoomID      TEXT NOT NULL COLLATE NOCASE,
    StartTime   DATETIME NOT NULL,
    Length      INTEGER NOT NULL,
    Description TEXT,
    CategoryID  TEXT,
    RequestID   INTEGER
);
CREATE INDEX SCHEDULE.ixORScheduleStart ON tbORSchedule (StartTime);

-- The category a requested operation waits in until the desk confirms it.
INSERT INTO SCHEDULE.tbORCategory (CategoryID, CategoryName) VALUES ('REQ', 'FOR CONFIRMATION');
