-- The hospital's item master: the pharmacy's medicines, each under its
-- generic name and that generic's classification, and central supply's
-- supplies. Prices are the hospital's, one for every location: SellingPriceIn
-- is charged to an admission, SellingPriceOut is an out-patient's cash
-- price. Status 'A' is an active item; an inactive one stays for the
-- records that name it but is refused on new requests and charges.

CREATE TABLE INVENTORY.tbInvClassification (
    ClassificationID   TEXT PRIMARY KEY COLLATE NOCASE,
    ClassificationName TEXT NOT NULL
);

CREATE TABLE INVENTORY.tbInvGeneric (
    GenericID        TEXT PRIMARY KEY COLLATE NOCASE,
    GenericName      TEXT NOT NULL COLLATE NOCASE,
    ClassificationID TEXT COLLATE NOCASE
);
CREATE INDEX INVENTORY.ixGenericName ON tbInvGeneric (GenericName);

-- ItemType: 'M' a medicine (with its generic), 'S' a supply.
CREATE TABLE INVENTORY.tbInvMaster (
    ItemID          TEXT PRIMARY KEY COLLATE NOCASE,
    ItemName        TEXT NOT NULL COLLATE NOCASE,
    ItemType        TEXT NOT NULL,
    GenericID       TEXT COLLATE NOCASE,
    Unit            TEXT,
    UnitCost        REAL NOT NULL DEFAULT 0,
    SellingPriceIn  REAL NOT NULL DEFAULT 0,
    SellingPriceOut REAL NOT NULL DEFAULT 0,
    Status          TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX INVENTORY.ixItemName ON tbInvMaster (ItemName);
CREATE INDEX INVENTORY.ixItemGeneric ON tbInvMaster (GenericID);
