-- The accommodation each room class stands for, as the request forms and
-- the bills name it.
CREATE TABLE BUILD_FILE.tbCoRoomClass (
    RoomClassID TEXT PRIMARY KEY COLLATE NOCASE,   -- 'A' to 'H', tbCoRoom
    Description TEXT
);
