-- The hospital's revenue centres: each department that charges, with the
-- inventory location its stock is kept in (Null for a service department).
CREATE TABLE BUILD_FILE.tbCoRevenueCode (
    RevenueID  TEXT PRIMARY KEY COLLATE NOCASE,
    ItemName   TEXT,
    LocationID TEXT,
    Status     TEXT NOT NULL DEFAULT 'A'
);
