-- Writes the nursing profile of the admission, adding its row on the first save.
-- params: @Hospnum, @IDNum, @BriefHistory, @Skin, @HeadNeck, @Thorax, @Abdomen, @Extremeties, @LympNodes, @Genitalia, @Rectal, @Neurological, @PH1, @PH2, @PH3, @PH4, @PSH1, @PSH2, @PSH3, @FH1, @FH2, @FH3, @FH4, @TransDate datetime, @UserID
INSERT INTO STATION..tbNurseProfile
       (Hospnum, IDNum, briefhistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes,
        PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4,
        TransDate, UserID)
VALUES (@Hospnum, @IDNum, @BriefHistory, @Skin, @HeadNeck, @Thorax, @Abdomen, @Extremeties, @LympNodes,
        @Genitalia, @Rectal, @Neurological, @PH1, @PH2, @PH3, @PH4, @PSH1, @PSH2, @PSH3, @FH1, @FH2, @FH3, @FH4,
        @TransDate, @UserID)
ON CONFLICT (Hospnum, IDNum) DO UPDATE SET
       briefhistory = excluded.briefhistory, PEskin = excluded.PEskin, PEheadneck = excluded.PEheadneck,
       PEthorax = excluded.PEthorax, PEabdomen = excluded.PEabdomen, PEextremeties = excluded.PEextremeties,
       PElympnodes = excluded.PElympnodes, PEgenitalia = excluded.PEgenitalia, PErectal = excluded.PErectal,
       PEneurological = excluded.PEneurological, PH1 = excluded.PH1, PH2 = excluded.PH2, PH3 = excluded.PH3,
       PH4 = excluded.PH4, PSH1 = excluded.PSH1, PSH2 = excluded.PSH2, PSH3 = excluded.PSH3, FH1 = excluded.FH1,
       FH2 = excluded.FH2, FH3 = excluded.FH3, FH4 = excluded.FH4, TransDate = excluded.TransDate,
       UserID = excluded.UserID;
