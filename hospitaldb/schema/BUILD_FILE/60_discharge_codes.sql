-- How a stay ended: the result of the treatment and the patient's
-- disposition, under the codes the discharge writes into the admission.
CREATE TABLE BUILD_FILE.tbCoDischargeResult (
    ResultID    TEXT PRIMARY KEY,
    Description TEXT NOT NULL
);
INSERT INTO BUILD_FILE.tbCoDischargeResult (ResultID, Description) VALUES
    ('1', 'RECOVERED'), ('2', 'IMPROVED'), ('3', 'UNIMPROVED'), ('4', 'DIED'), ('5', 'DIAGNOSIS ONLY');

CREATE TABLE BUILD_FILE.tbCoDisposition (
    DispositionID TEXT PRIMARY KEY,
    Description   TEXT NOT NULL
);
INSERT INTO BUILD_FILE.tbCoDisposition (DispositionID, Description) VALUES
    ('1', 'DISCHARGED'), ('2', 'TRANSFERRED'), ('3', 'ABSCONDED'), ('4', 'AUTOPSIED'), ('5', 'DAMA/HAMA'), ('6', 'HPR');
