-- The patients' stock cards: one row a movement of an item to or from a
-- patient. A charge issues the quantity from the location; a cancellation
-- (negative quantity and amount) takes it back.
CREATE TABLE INVENTORY.tbInvStockCard (
    StockCardID   INTEGER PRIMARY KEY,
    HospNum       TEXT NOT NULL COLLATE NOCASE,
    IDNum         TEXT NOT NULL COLLATE NOCASE,
    ItemID        TEXT NOT NULL COLLATE NOCASE,
    TransDate     DATETIME NOT NULL,
    ChargeSlip    TEXT COLLATE NOCASE,
    Quantity      REAL NOT NULL,
    Amount        REAL NOT NULL,
    UserID        TEXT,
    LocationID    TEXT COLLATE NOCASE,
    RoomID        TEXT COLLATE NOCASE,
    StockType     TEXT,                 -- 'CS' or 'PH'
    TransType     TEXT NOT NULL,        -- 'D' a charge, 'C' a cancellation
    PatientType   TEXT,                 -- 'I' or 'O'
    ReferenceSlip TEXT COLLATE NOCASE   -- the slip a charge list's cancellation reverses
);
CREATE INDEX INVENTORY.ixStockCardAdmission ON tbInvStockCard (IDNum, ItemID);
CREATE INDEX INVENTORY.ixStockCardSlip ON tbInvStockCard (ChargeSlip);
