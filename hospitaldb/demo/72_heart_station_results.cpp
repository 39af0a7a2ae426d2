// The heart station's released results for the unit's in-patients, each
// written on the form its examination is read on, with the measurements,
// vessel readings, pressures and tracings the forms print. Every form the
// heart station uses appears: a patient in heart failure has an
// echocardiogram, a carotid study, an ECG and a catheterization; a
// hypertensive patient a work-up package and an aortic scan; a stroke
// patient carotid, transcranial and venous studies; a diabetic the arterial
// study of the legs; a kidney patient the renal artery and the arm studies
// before a fistula; a few others a routine ECG. Written without drawing on
// the random source, so the steps after this one get the data they always had.
#include "demobuilder.h"
#include "examcatalogue.h"

#include <QSet>
#include <vector>

namespace hospitaldb {

namespace {

// One line of a study's measurement table, filled by position. The unit and the normal range must
// point to a string, because write() looks at their first character; an empty one is stored as
// null. The value is stored as it stands, so the "not measured" mark of the vessel readings has no
// meaning here.
struct Measure
{
    const char *section, *name;
    double value;
    const char *unit, *normal;
};

// A vessel's reading; a number below 0 is not measured.
struct Vessel
{
    // The sixteen members after these two are filled by position, eight numbers and then eight
    // texts. A value put one place off still compiles and lands in the neighbouring column, so
    // count the places when adding a row. A null side is for an unpaired vessel such as the aorta
    // or the basilar artery.
    const char *vessel, *side;
    // The velocities are in cm/s and the diameter in cm, as the findings quote them: the 3.1 mm
    // cephalic vein is entered as 0.31. The ratio depends on the study: internal to common
    // carotid, stenosis to the segment above it, or renal artery to aorta.
    double psv, edv, mean, ri, pi, ratio, diameter, depth;
    // A null pointer means the form has nothing to say in that column and is stored as null, which
    // differs from the text "None", a finding that was looked for and is absent.
    const char *waveform, *plaque, *stenosis, *compressible, *augmentation, *reflux, *thrombus, *remarks;
};
// Stands in the vessel tables for a reading that was not taken; measured() turns it into null. It
// can't be 0, because 0 is a real reading there: the occluded left radial artery has a peak
// velocity of 0. The short name keeps the rows readable.
constexpr double n = -1;

// Pressures of both sides at one level of a limb. There is no mark for a missing value: write()
// stores the four numbers as they are. The indices are entered by hand and not computed, so a
// changed pressure needs its index changed too.
struct Pressure
{
    const char *level;
    int right, left;
    // Each is the pressure divided by the higher of the two brachial pressures. In the leg study
    // that is 138, so the left ankle gives 79 / 138 = 0.57 and the right 132 / 138 = 0.96.
    double rightIndex, leftIndex;
    const char *rightWaveform, *leftWaveform;
};

// Pressures and oxygen saturation at one place of a catheterization. Unlike in the vessel
// readings, 0 means not measured here, so a true pressure of zero can't be expressed. The right
// ventricle, for example, has 38 systolic, 9 end-diastolic and no diastolic or mean value.
struct Site
{
    const char *site;
    int systolic, diastolic, endDiastolic, mean;
    double saturation;
};

// The single set of readings belonging to an ECG. An atrial rate or PR interval of 0 is stored as
// null, which atrial fibrillation needs because it has no P waves; the ventricular rate and the
// other intervals are stored whatever they are.
struct Ecg
{
    const char *rhythm;
    int atrial, ventricular;
    const char *pWave;
    // In seconds. The last is the QT corrected for the rate, QT divided by the square root of the
    // seconds between beats: at 78 a minute that is 0.38 / sqrt(60 / 78) = 0.43. Change it
    // together with the rate or the QT.
    double pr, qrs, qt, qtc;
    const char *axis, *st, *t, *bp, *weight;
};

// One read examination: what the form prints besides the heading.
struct Study
{
    // The exam is a code of the HS catalogue, from which write() takes the printed name; the form
    // letter chooses the layout. One exam can have several forms: CDUS is read on C or F, TCD on H
    // or M.
    const char *exam, *form;
    // The texts quote numbers that also stand in the tables below, and nothing compares the two,
    // so change both together. The second findings text may be null.
    const char *indication, *findings, *findings2, *impression;
    // The four tables default to empty, and an empty one simply writes no rows. The initialisers
    // are positional, so a study that skips a table before one it uses must still write {} in its
    // place.
    std::vector<Measure> measures = {};
    std::vector<Vessel> vessels = {};
    std::vector<Pressure> pressures = {};
    std::vector<Site> sites = {};
    // Not owned: it points to one of the constants below, which live as long as the program. Null
    // for a study without a tracing, and then no ECG row is written.
    const Ecg *ecg = nullptr;
};

// Shared by every patient who gets the normal tracing, so the rate, blood pressure and weight are
// the same for all of them.
const Ecg kNormalEcg = {"SINUS RHYTHM", 78, 78, "Normal", 0.16, 0.08, 0.38, 0.43, "+45 (normal axis)", "Isoelectric",
                        "Upright in I, II, aVF, V2-V6", "130/80", "68 kg"};
// QTc follows from the rate: 0.36 / sqrt(60 / 108) = 0.48. The QRS of 0.14 s is the broad complex
// the study's findings describe.
const Ecg kBundleBranchEcg = {"SINUS TACHYCARDIA", 108, 108, "Normal", 0.18, 0.14, 0.36, 0.48,
                              "-40 (left axis deviation)", "Discordant ST depression V5-V6",
                              "Inverted in I, aVL, V5-V6", "100/70", "74 kg"};
// The two zeros, atrial rate and PR interval, become null on writing, since neither can be
// measured without P waves. QTc is 0.36 / sqrt(60 / 96) = 0.46.
const Ecg kFibrillationEcg = {"ATRIAL FIBRILLATION", 0, 96, "Absent; fibrillatory waves", 0, 0.09, 0.36, 0.46,
                              "+60 (normal axis)", "Nonspecific ST depression V4-V6", "Flat in V4-V6", "150/90",
                              "62 kg"};

// The figures hang together: the E/A ratio is 0.78 / 0.62 = 1.26, and the estimated pulmonary
// pressure of 27 is the regurgitation gradient of 22 plus 5 for the right atrium. The ejection
// fraction stands both in the table and in the impression.
const Study kEchoNormal = {
    "2DED", "A", "Hypertension; for cardiac evaluation before surgery.",
    "Normal left ventricular dimensions with normal wall thickness. Good global systolic function with no regional "
    "wall motion abnormality. Normal diastolic filling pattern. Normal left atrial, right atrial and right "
    "ventricular dimensions with good right ventricular function. Structurally normal mitral, aortic, tricuspid "
    "and pulmonic valves; trivial mitral and tricuspid regurgitation. Intact interatrial and interventricular "
    "septa. No pericardial effusion. No intracardiac mass or thrombus.",
    nullptr,
    "Normal 2D echocardiogram with Doppler study. Good left ventricular systolic function, ejection fraction 66% "
    "(Teichholz).",
    {{"M-MODE AND 2D", "Aortic root diameter", 3.1, "cm", "2.0 - 3.7"},
     {"M-MODE AND 2D", "Left atrial diameter", 3.5, "cm", "1.9 - 4.0"},
     {"M-MODE AND 2D", "Interventricular septum, diastole", 0.9, "cm", "0.6 - 1.1"},
     {"M-MODE AND 2D", "LV internal diameter, diastole", 4.8, "cm", "3.5 - 5.6"},
     {"M-MODE AND 2D", "LV posterior wall, diastole", 0.9, "cm", "0.6 - 1.1"},
     {"M-MODE AND 2D", "LV internal diameter, systole", 3.0, "cm", "2.0 - 4.0"},
     {"M-MODE AND 2D", "Fractional shortening", 37, "%", "25 - 45"},
     {"M-MODE AND 2D", "Ejection fraction (Teichholz)", 66, "%", "55 - 75"},
     {"M-MODE AND 2D", "Right ventricular diameter, diastole", 2.4, "cm", "0.7 - 2.6"},
     {"M-MODE AND 2D", "LV mass index", 82, "g/m2", "43 - 95"},
     {"DOPPLER", "Mitral E velocity", 0.78, "m/s", "0.6 - 1.3"},
     {"DOPPLER", "Mitral A velocity", 0.62, "m/s", "0.2 - 0.7"},
     {"DOPPLER", "E/A ratio", 1.26, "", "0.8 - 2.0"},
     {"DOPPLER", "Mitral deceleration time", 190, "ms", "160 - 240"},
     {"DOPPLER", "E/e' ratio, average", 8, "", "below 14"},
     {"DOPPLER", "Aortic valve peak velocity", 1.2, "m/s", "1.0 - 1.7"},
     {"DOPPLER", "Pulmonic valve peak velocity", 0.8, "m/s", "0.6 - 0.9"},
     {"DOPPLER", "Tricuspid regurgitation peak gradient", 22, "mmHg", "below 31"},
     {"DOPPLER", "Estimated PA systolic pressure", 27, "mmHg", "below 35"}}};

// Fractional shortening is (6.4 - 5.5) / 6.4 = 14%, and the E/A ratio 0.95 / 0.40 = 2.4. The
// pulmonary pressure of 52 is the gradient of 42 plus 10 for the right atrium. The ejection
// fraction of 31% is quoted again as the reason for the catheterization, so it must be changed in
// both studies.
const Study kEchoFailing = {
    "2DED", "A", "Congestive heart failure, functional class III; to assess left ventricular function.",
    "Dilated left ventricle with normal wall thickness. Global hypokinesia of the left ventricle, worse at the "
    "inferior and inferolateral segments, with severely depressed systolic function. Restrictive diastolic "
    "filling pattern. Dilated left atrium. Normal right ventricular dimension with mildly depressed systolic "
    "function (TAPSE 15 mm). Moderate functional mitral regurgitation with a central jet. Mild tricuspid "
    "regurgitation. Structurally normal aortic and pulmonic valves. Minimal pericardial effusion without "
    "tamponade. No intracardiac thrombus.",
    nullptr,
    "Dilated cardiomyopathy with severe left ventricular systolic dysfunction, ejection fraction 31% (Teichholz). "
    "Grade III diastolic dysfunction. Moderate functional mitral regurgitation. Moderate pulmonary hypertension "
    "(estimated PA systolic pressure 52 mmHg).",
    {{"M-MODE AND 2D", "Aortic root diameter", 3.3, "cm", "2.0 - 3.7"},
     {"M-MODE AND 2D", "Left atrial diameter", 4.8, "cm", "1.9 - 4.0"},
     {"M-MODE AND 2D", "Interventricular septum, diastole", 1.0, "cm", "0.6 - 1.1"},
     {"M-MODE AND 2D", "LV internal diameter, diastole", 6.4, "cm", "3.5 - 5.6"},
     {"M-MODE AND 2D", "LV posterior wall, diastole", 1.0, "cm", "0.6 - 1.1"},
     {"M-MODE AND 2D", "LV internal diameter, systole", 5.5, "cm", "2.0 - 4.0"},
     {"M-MODE AND 2D", "Fractional shortening", 14, "%", "25 - 45"},
     {"M-MODE AND 2D", "Ejection fraction (Teichholz)", 31, "%", "55 - 75"},
     {"M-MODE AND 2D", "Right ventricular diameter, diastole", 2.9, "cm", "0.7 - 2.6"},
     {"M-MODE AND 2D", "LV mass index", 138, "g/m2", "43 - 95"},
     {"DOPPLER", "Mitral E velocity", 0.95, "m/s", "0.6 - 1.3"},
     {"DOPPLER", "Mitral A velocity", 0.40, "m/s", "0.2 - 0.7"},
     {"DOPPLER", "E/A ratio", 2.4, "", "0.8 - 2.0"},
     {"DOPPLER", "Mitral deceleration time", 130, "ms", "160 - 240"},
     {"DOPPLER", "E/e' ratio, average", 18, "", "below 14"},
     {"DOPPLER", "Aortic valve peak velocity", 1.1, "m/s", "1.0 - 1.7"},
     {"DOPPLER", "Pulmonic valve peak velocity", 0.7, "m/s", "0.6 - 0.9"},
     {"DOPPLER", "Tricuspid regurgitation peak gradient", 42, "mmHg", "below 31"},
     {"DOPPLER", "Estimated PA systolic pressure", 52, "mmHg", "below 35"}}};

// The ratio stands only on the proximal internal carotid rows, and is that vessel's peak velocity
// over the common carotid's on the same side: 72 / 84 = 0.86 on the right and 70 / 80 = 0.88 on
// the left. Both agree with the "below 2.0" of the findings.
const Study kCarotidNormal = {
    "CDUS", "C", "Hypertension; screening for carotid artery disease.",
    "Both common carotid arteries show normal flow velocities and spectral waveforms. Both internal carotid "
    "arteries show low-resistance flow with normal velocities and ICA/CCA ratios below 2.0. Both external "
    "carotid arteries show normal high-resistance flow. Both vertebral arteries show antegrade flow.",
    "Smooth intimal lining of both carotid systems with normal intima-media thickness. No plaque, no dissection "
    "flap and no intraluminal thrombus. The carotid bifurcations are at the level of C4 on both sides.",
    "Normal carotid duplex scan. No hemodynamically significant stenosis of either carotid system. Antegrade "
    "vertebral flow on both sides.",
    {{"INTIMA-MEDIA THICKNESS", "Right common carotid artery", 0.7, "mm", "below 0.9"},
     {"INTIMA-MEDIA THICKNESS", "Left common carotid artery", 0.8, "mm", "below 0.9"}},
    {{"Common carotid artery", "RIGHT", 84, 22, n, n, n, n, n, n, "Normal", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, proximal", "RIGHT", 72, 25, n, n, n, 0.86, n, n, "Low resistance", "None", "Less than 50%", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, distal", "RIGHT", 68, 24, n, n, n, n, n, n, "Low resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"External carotid artery", "RIGHT", 88, 13, n, n, n, n, n, n, "High resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "RIGHT", 46, 14, n, n, n, n, n, n, "Antegrade", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Common carotid artery", "LEFT", 80, 21, n, n, n, n, n, n, "Normal", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, proximal", "LEFT", 70, 24, n, n, n, 0.88, n, n, "Low resistance", "None", "Less than 50%", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, distal", "LEFT", 66, 23, n, n, n, n, n, n, "Low resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"External carotid artery", "LEFT", 92, 14, n, n, n, n, n, n, "High resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "LEFT", 44, 13, n, n, n, n, n, n, "Antegrade", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr}}};

// The same exam code as the normal carotid study but another form, and with the plaque's length
// among the measurements. The narrowed left internal carotid has 152 over 78 in the common
// carotid, a ratio of 1.95. The findings repeat 152, 48 and 1.95, and the impression repeats the
// 50-69% of the stenosis column.
const Study kCarotidPlaque = {
    "CDUS", "F", "Right-sided weakness; cerebrovascular infarct. Source of emboli?",
    "Both common carotid arteries show normal flow velocities. The right internal carotid artery shows normal "
    "velocities. The left internal carotid artery shows elevated peak systolic (152 cm/s) and end-diastolic "
    "(48 cm/s) velocities at its origin with spectral broadening, ICA/CCA ratio 1.95. Both external carotid "
    "arteries show normal high-resistance flow. Both vertebral arteries show antegrade flow.",
    "Diffuse intimal thickening of both common carotid arteries. A heterogeneous, partly calcified plaque with an "
    "irregular surface lies at the left carotid bulb and extends 1.4 cm into the proximal internal carotid "
    "artery. No plaque in the right carotid system. No dissection flap.",
    "Heterogeneous calcified plaque at the left carotid bulb and proximal internal carotid artery with a 50-69% "
    "diameter stenosis. No hemodynamically significant stenosis of the right carotid system. Antegrade "
    "vertebral flow on both sides.",
    {{"INTIMA-MEDIA THICKNESS", "Right common carotid artery", 1.0, "mm", "below 0.9"},
     {"INTIMA-MEDIA THICKNESS", "Left common carotid artery", 1.1, "mm", "below 0.9"},
     {"PLAQUE", "Left bulb plaque, length", 1.4, "cm", ""}},
    {{"Common carotid artery", "RIGHT", 82, 22, n, n, n, n, n, n, "Normal", "Intimal thickening", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, proximal", "RIGHT", 78, 26, n, n, n, 0.95, n, n, "Low resistance", "None", "Less than 50%", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, distal", "RIGHT", 70, 24, n, n, n, n, n, n, "Low resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"External carotid artery", "RIGHT", 90, 14, n, n, n, n, n, n, "High resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "RIGHT", 46, 14, n, n, n, n, n, n, "Antegrade", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Common carotid artery", "LEFT", 78, 20, n, n, n, n, n, n, "Normal", "Intimal thickening", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, proximal", "LEFT", 152, 48, n, n, n, 1.95, n, n, "Spectral broadening", "Calcified, irregular", "50-69%", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Internal carotid artery, distal", "LEFT", 96, 30, n, n, n, n, n, n, "Low resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"External carotid artery", "LEFT", 98, 15, n, n, n, n, n, n, "High resistance", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "LEFT", 42, 13, n, n, n, n, n, n, "Antegrade", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr}}};

// Uses the vessel and the pressure tables; the {} before them holds the place of the measurements.
// The left mid femoral ratio compares the narrowing with the segment above it, 310 / 91 = 3.4. The
// drop of 34 mmHg in the findings is the left high thigh's 150 less the low thigh's 116.
const Study kArterialLower = {
    "ADUS", "D", "Diabetes mellitus; left calf pain on walking 100 metres.",
    "Right lower extremity: normal segmental pressures with triphasic Doppler waveforms down to the ankle, "
    "ankle-brachial index 0.96. Left lower extremity: a pressure drop of 34 mmHg between the high and the low "
    "thigh, with monophasic waveforms below the knee; ankle-brachial index 0.57.",
    "Right: the common femoral, superficial femoral, popliteal, posterior tibial and dorsalis pedis arteries show "
    "triphasic flow with normal velocities; scattered calcified plaques without significant narrowing. Left: "
    "triphasic flow in the common femoral artery; a focal velocity step-up to 310 cm/s in the mid superficial "
    "femoral artery (velocity ratio 3.4) with post-stenotic monophasic flow in the popliteal and tibial arteries.",
    "Hemodynamically significant (more than 50%) stenosis of the left mid superficial femoral artery, with moderate "
    "arterial insufficiency of the left lower extremity (ankle-brachial index 0.57). No significant arterial "
    "disease of the right lower extremity (ankle-brachial index 0.96).",
    {},
    {{"Common femoral artery", "RIGHT", 112, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Superficial femoral artery, proximal", "RIGHT", 96, n, n, n, n, n, n, n, "Triphasic", "Calcified", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Superficial femoral artery, mid", "RIGHT", 90, n, n, n, n, n, n, n, "Triphasic", "Calcified", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Popliteal artery", "RIGHT", 72, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Posterior tibial artery", "RIGHT", 54, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Dorsalis pedis artery", "RIGHT", 48, n, n, n, n, n, n, n, "Biphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Common femoral artery", "LEFT", 108, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Superficial femoral artery, proximal", "LEFT", 91, n, n, n, n, n, n, n, "Triphasic", "Calcified", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Superficial femoral artery, mid", "LEFT", 310, n, n, n, n, 3.4, n, n, "Turbulent", "Calcified, irregular", "More than 50%", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Popliteal artery", "LEFT", 38, n, n, n, n, n, n, n, "Monophasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Posterior tibial artery", "LEFT", 24, n, n, n, n, n, n, n, "Monophasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Dorsalis pedis artery", "LEFT", 20, n, n, n, n, n, n, n, "Monophasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {{"Brachial", 138, 134, 1.00, 0.97, "Triphasic", "Triphasic"},
     {"High thigh", 152, 150, 1.10, 1.09, "Triphasic", "Triphasic"},
     {"Low thigh", 146, 116, 1.06, 0.84, "Triphasic", "Monophasic"},
     {"Calf", 140, 90, 1.01, 0.65, "Triphasic", "Monophasic"},
     {"Ankle, posterior tibial", 132, 79, 0.96, 0.57, "Triphasic", "Monophasic"},
     {"Ankle, dorsalis pedis", 128, 76, 0.93, 0.55, "Biphasic", "Monophasic"}}};

// The arm form of the same exam code as the leg study. The left radial artery's peak velocity is a
// real 0 and is stored as 0, not as null, because no flow is the finding. The 40 mmHg of the
// findings is the left wrist's ulnar 122 less its radial 82, and the indices divide by the right
// brachial 132.
const Study kArterialUpper = {
    "ADUS", "E", "Chronic kidney disease stage 5; mapping before an arteriovenous fistula. Cold left hand.",
    "Right upper extremity: symmetric pressures from the arm to the wrist with triphasic waveforms. Left upper "
    "extremity: normal pressures at the arm and the forearm; the radial pressure at the wrist is 40 mmHg lower "
    "than the ulnar, with dampened monophasic flow.",
    "The subclavian, axillary and brachial arteries of both arms show triphasic flow with normal velocities. "
    "Right radial artery 2.4 mm and ulnar artery 2.2 mm in diameter with normal flow. The distal left radial "
    "artery is occluded over 3 cm above the wrist, refilled through the palmar arch; the left ulnar artery is "
    "patent with a compensatory velocity increase.",
    "Occlusion of the distal left radial artery, likely after an arterial line, with good collateral flow through "
    "the ulnar artery and the palmar arch. Normal arterial study of the right upper extremity; the right radial "
    "artery is suitable for a wrist fistula.",
    {},
    {{"Subclavian artery", "RIGHT", 104, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Axillary artery", "RIGHT", 92, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Brachial artery", "RIGHT", 78, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Radial artery", "RIGHT", 62, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Ulnar artery", "RIGHT", 58, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Subclavian artery", "LEFT", 100, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Axillary artery", "LEFT", 90, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Brachial artery", "LEFT", 80, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Radial artery", "LEFT", 0, n, n, n, n, n, n, n, "No flow (distal)", "None", "Occluded", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Ulnar artery", "LEFT", 86, n, n, n, n, n, n, n, "Triphasic", "None", "None", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {{"Brachial", 132, 128, 1.00, 0.97, "Triphasic", "Triphasic"},
     {"Forearm", 130, 126, 0.98, 0.95, "Triphasic", "Triphasic"},
     {"Wrist, radial", 128, 82, 0.97, 0.62, "Triphasic", "Monophasic"},
     {"Wrist, ulnar", 126, 122, 0.95, 0.92, "Triphasic", "Triphasic"}}};

// Veins are judged by how they compress and flow, so all eight numbers of every row are marked as
// not measured, and plaque and stenosis are null. The clot shows in three columns at once: a vein
// with an occlusive thrombus has "No" for compressible and "Absent" for augmentation. Keep these
// in step when changing a row.
const Study kVenousLower = {
    "VDUS", "L", "Bedridden after a stroke; swelling of the left leg for two days.",
    "Right: the common femoral, femoral, popliteal and posterior tibial veins are fully compressible with "
    "spontaneous, phasic flow and normal augmentation. Left: the common femoral vein is compressible with "
    "continuous, non-phasic flow; the femoral vein from its mid segment down and the popliteal vein are "
    "distended, non-compressible and filled with hypoechoic thrombus, without flow. The great saphenous veins "
    "are patent.",
    nullptr,
    "Acute deep vein thrombosis of the left femoral vein (mid and distal segments) and the popliteal vein, with "
    "proximal outflow obstruction. Patent deep veins of the right lower extremity. No superficial venous "
    "thrombosis.",
    {},
    {{"Common femoral vein", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Femoral vein, proximal", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Femoral vein, mid", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Popliteal vein", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Posterior tibial veins", "RIGHT", n, n, n, n, n, n, n, n, "Spontaneous", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Great saphenous vein", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr},
     {"Common femoral vein", "LEFT", n, n, n, n, n, n, n, n, "Continuous", nullptr, nullptr, "Yes", "Reduced", "None", "None", nullptr},
     {"Femoral vein, proximal", "LEFT", n, n, n, n, n, n, n, n, "Continuous", nullptr, nullptr, "Partial", "Reduced", "None", "Partial, acute", nullptr},
     {"Femoral vein, mid", "LEFT", n, n, n, n, n, n, n, n, "Absent", nullptr, nullptr, "No", "Absent", "None", "Occlusive, acute", nullptr},
     {"Popliteal vein", "LEFT", n, n, n, n, n, n, n, n, "Absent", nullptr, nullptr, "No", "Absent", "None", "Occlusive, acute", nullptr},
     {"Posterior tibial veins", "LEFT", n, n, n, n, n, n, n, n, "Reduced", nullptr, nullptr, "Yes", "Reduced", "None", "None", nullptr},
     {"Great saphenous vein", "LEFT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", "None", "None", nullptr}}};

// Only the cephalic and basilic veins carry a diameter, in cm, so the 3.1 mm of the findings is
// 0.31 in the row of the left cephalic vein. Reflux is null throughout, not "None", as it is not
// reported for the arms. The remarks tell which vein is meant for the fistula and which had the
// line.
const Study kVenousUpper = {
    "VDUS", "K", "Chronic kidney disease stage 5; vein mapping before an arteriovenous fistula. Tender cord on the "
    "right forearm.",
    "The internal jugular, subclavian, axillary and brachial veins of both arms are compressible with phasic, "
    "respirophasic flow. The right cephalic vein at the forearm is non-compressible over 6 cm with hypoechoic "
    "thrombus, at the site of an earlier intravenous line. The left cephalic vein measures 3.1 mm at the wrist "
    "and is continuous to the antecubital fossa.",
    nullptr,
    "Superficial thrombophlebitis of the right cephalic vein at the forearm. No deep vein thrombosis of either "
    "upper extremity. The left cephalic vein is suitable for a radiocephalic fistula.",
    {},
    {{"Internal jugular vein", "RIGHT", n, n, n, n, n, n, n, n, "Respirophasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Subclavian vein", "RIGHT", n, n, n, n, n, n, n, n, "Respirophasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Axillary vein", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Brachial veins", "RIGHT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Cephalic vein, forearm", "RIGHT", n, n, n, n, n, n, 0.26, n, "Absent", nullptr, nullptr, "No", "Absent", nullptr, "Occlusive, acute", "IV site"},
     {"Basilic vein", "RIGHT", n, n, n, n, n, n, 0.34, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Internal jugular vein", "LEFT", n, n, n, n, n, n, n, n, "Respirophasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Subclavian vein", "LEFT", n, n, n, n, n, n, n, n, "Respirophasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Axillary vein", "LEFT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Brachial veins", "LEFT", n, n, n, n, n, n, n, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr},
     {"Cephalic vein, forearm", "LEFT", n, n, n, n, n, n, 0.31, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", "For fistula"},
     {"Basilic vein", "LEFT", n, n, n, n, n, n, 0.38, n, "Phasic", nullptr, nullptr, "Yes", "Normal", nullptr, "None", nullptr}}};

// The ratio is the renal origin's peak velocity over the aorta's: 248 / 78 = 3.2 on the right and
// 104 / 78 = 1.3 on the left. The resistive index of the interlobar arteries is (peak -
// end-diastolic) / peak, so (22 - 9) / 22 = 0.59 and (34 - 10) / 34 = 0.71. A new aortic velocity
// changes both ratios.
const Study kRenalArtery = {
    "RADS", "G", "Chronic kidney disease; resistant hypertension on four drugs.",
    "The abdominal aorta at the level of the renal arteries shows a peak systolic velocity of 78 cm/s. The right "
    "renal artery shows a velocity of 248 cm/s at its origin with post-stenotic turbulence and a tardus-parvus "
    "waveform in the interlobar arteries. The left renal artery shows normal velocities along its course. The "
    "right kidney measures 9.8 cm and the left 10.9 cm in length, both with increased cortical echogenicity.",
    nullptr,
    "Hemodynamically significant (60% or more) stenosis of the right renal artery origin (peak systolic velocity "
    "248 cm/s, renal-aortic ratio 3.2), with a slightly small right kidney. Normal left renal artery. Bilateral "
    "renal parenchymal disease.",
    {{"KIDNEYS", "Right kidney, length", 9.8, "cm", "10.0 - 12.0"},
     {"KIDNEYS", "Left kidney, length", 10.9, "cm", "10.0 - 12.0"},
     {"KIDNEYS", "Right cortical thickness", 0.9, "cm", "above 1.0"},
     {"KIDNEYS", "Left cortical thickness", 1.1, "cm", "above 1.0"}},
    {{"Aorta at the renal arteries", nullptr, 78, 12, n, n, n, n, n, n, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Renal artery, origin", "RIGHT", 248, 62, n, n, n, 3.2, n, n, "Turbulent", nullptr, "60% or more", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Renal artery, mid", "RIGHT", 132, 40, n, n, n, n, n, n, "Post-stenotic", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Interlobar arteries", "RIGHT", 22, 9, n, 0.59, n, n, n, n, "Tardus-parvus", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Accel. time 110 ms"},
     {"Renal artery, origin", "LEFT", 104, 30, n, n, n, 1.3, n, n, "Normal", nullptr, "None", nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Renal artery, mid", "LEFT", 96, 28, n, n, n, n, n, n, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Interlobar arteries", "LEFT", 34, 10, n, 0.71, n, n, n, n, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Accel. time 50 ms"}}};

// The rows fill the mean velocity, pulsatility index and depth, which the other vessel studies
// leave unmeasured, while the resistive index before the pulsatility index stays unmeasured here.
// The left middle cerebral row, 28 and 0.55, is quoted in the findings and is the baseline the
// follow-up study is compared with.
const Study kTranscranial = {
    "TCD", "H", "Acute infarct of the left middle cerebral artery territory.",
    "Through the temporal windows both middle, anterior and posterior cerebral arteries were insonated; the "
    "vertebral and basilar arteries through the suboccipital window. The left middle cerebral artery shows a "
    "dampened, blunted waveform with a mean velocity of 28 cm/s and a pulsatility index of 0.55. The other "
    "vessels show normal mean velocities and pulsatility, with normal direction of flow.",
    nullptr,
    "Dampened flow in the left middle cerebral artery, consistent with a distal M1 segment stenosis or "
    "occlusion. Normal flow in the other vessels of the circle of Willis and in the posterior circulation. No "
    "evidence of vasospasm.",
    {},
    {{"Middle cerebral artery", "RIGHT", 96, 42, 62, n, 0.90, n, n, 55, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Anterior cerebral artery", "RIGHT", 78, 34, 50, n, 0.88, n, n, 65, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Away from probe"},
     {"Posterior cerebral artery", "RIGHT", 62, 28, 40, n, 0.85, n, n, 63, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Middle cerebral artery", "LEFT", 40, 22, 28, n, 0.55, n, n, 54, "Dampened", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Blunted upstroke"},
     {"Anterior cerebral artery", "LEFT", 82, 36, 52, n, 0.86, n, n, 66, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Away from probe"},
     {"Posterior cerebral artery", "LEFT", 64, 28, 41, n, 0.88, n, n, 62, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "RIGHT", 56, 24, 36, n, 0.90, n, n, 70, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Vertebral artery", "LEFT", 58, 25, 37, n, 0.89, n, n, 70, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Basilar artery", nullptr, 62, 27, 40, n, 0.92, n, n, 88, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}};

// Speaks of "the earlier study", so it makes sense only for a patient who had the first
// transcranial study before it; the order of the list given to read() sees to that. The left
// middle cerebral mean has risen from 28 to 44 cm/s and its pulsatility index from 0.55 to 0.72.
const Study kTranscranialFollowUp = {
    "TCD", "M", "Follow-up of the left middle cerebral artery infarct on antiplatelet therapy.",
    "The left middle cerebral artery now shows a mean velocity of 44 cm/s with a pulsatility index of 0.72 and a "
    "sharper systolic upstroke than on the earlier study. Emboli monitoring of the left middle cerebral artery "
    "over 30 minutes detected no microembolic signal. The other vessels are unchanged.",
    nullptr,
    "Partial recanalization of the left middle cerebral artery since the earlier study. No microembolic signals.",
    {},
    {{"Middle cerebral artery", "RIGHT", 94, 41, 60, n, 0.89, n, n, 55, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     {"Middle cerebral artery", "LEFT", 66, 32, 44, n, 0.72, n, n, 54, "Improved", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "No emboli, 30 min"},
     {"Basilar artery", nullptr, 60, 26, 39, n, 0.91, n, n, 88, "Normal", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}};

// Diameters are in cm and repeat the findings: 4.6 at the aneurysm and 2.1 above the bifurcation.
// The open lumen of 2.9 cm has no column of its own and goes into the remarks. The aorta's rows
// have no side.
const Study kAbdominalAorta = {
    "AADS", "B", "Hypertension; pulsatile abdominal mass on examination.",
    "The suprarenal abdominal aorta is of normal calibre. Below the renal arteries the aorta widens into a "
    "fusiform aneurysm 7.5 cm long, with a maximum diameter of 4.6 cm, 3.0 cm below the renal arteries, and an "
    "eccentric mural thrombus along its left wall leaving a patent lumen of 2.9 cm. The aorta tapers to 2.1 cm "
    "above the bifurcation. Both common iliac arteries are of normal calibre with triphasic flow.",
    nullptr,
    "Fusiform infrarenal abdominal aortic aneurysm, maximum diameter 4.6 cm, with eccentric mural thrombus. "
    "Normal calibre of both common iliac arteries. For follow-up scan in six months or vascular surgery referral.",
    {},
    {{"Aorta, suprarenal", nullptr, 92, n, n, n, n, n, 2.2, n, "Triphasic", "None", nullptr, nullptr, nullptr, nullptr, "None", nullptr},
     {"Aorta, at the renal arteries", nullptr, 86, n, n, n, n, n, 2.3, n, "Triphasic", "Calcified", nullptr, nullptr, nullptr, nullptr, "None", nullptr},
     {"Aorta, infrarenal (aneurysm)", nullptr, 48, n, n, n, n, n, 4.6, n, "Turbulent", "Calcified", nullptr, nullptr, nullptr, nullptr, "Eccentric, mural", "Lumen 2.9 cm"},
     {"Aorta, distal", nullptr, 74, n, n, n, n, n, 2.1, n, "Triphasic", "Calcified", nullptr, nullptr, nullptr, nullptr, "None", nullptr},
     {"Common iliac artery", "RIGHT", 96, n, n, n, n, n, 1.2, n, "Triphasic", "None", nullptr, nullptr, nullptr, nullptr, "None", nullptr},
     {"Common iliac artery", "LEFT", 92, n, n, n, n, n, 1.3, n, "Triphasic", "None", nullptr, nullptr, nullptr, nullptr, "None", nullptr}}};

// The derived values come from the pressures in the sites table. The transpulmonary gradient is
// the mean pulmonary pressure less the wedge, 26 - 22 = 4; divided by the output of 3.6 it gives a
// resistance of 1.1 Wood units. The systemic resistance is (92 - 8) / 3.6 * 80 = 1867. The two {}
// keep the places of the vessel and pressure tables, so that the last list fills the sites.
const Study kHemodynamic = {
    "HEMO", "J", "Dilated cardiomyopathy with ejection fraction 31%; to rule out ischemic cause before therapy.",
    "Right and left heart catheterization by the right femoral approach. Coronary angiography: the left main "
    "coronary artery is normal; the left anterior descending artery has a 90% proximal stenosis and a 70% mid "
    "stenosis; the left circumflex artery a 80% stenosis of its first obtuse marginal branch; the right coronary "
    "artery is occluded in its mid segment and refilled by collaterals from the left system. Left "
    "ventriculography shows global hypokinesia. No step-up of oxygen saturation across the right heart.",
    nullptr,
    "Severe three-vessel coronary artery disease. Elevated left ventricular end-diastolic pressure (24 mmHg) with "
    "a low cardiac index (2.0 L/min/m2). Mild post-capillary pulmonary hypertension. For surgical "
    "revascularization (coronary artery bypass grafting).",
    {{"DERIVED VALUES", "Cardiac output (Fick)", 3.6, "L/min", "4.0 - 8.0"},
     {"DERIVED VALUES", "Cardiac index", 2.0, "L/min/m2", "2.5 - 4.0"},
     {"DERIVED VALUES", "Pulmonary vascular resistance", 1.1, "Wood units", "below 2.0"},
     {"DERIVED VALUES", "Systemic vascular resistance", 1867, "dyn.s/cm5", "800 - 1200"},
     {"DERIVED VALUES", "Pulmonary to systemic flow (Qp:Qs)", 1.0, "", "1.0"},
     {"DERIVED VALUES", "Transpulmonary gradient", 4, "mmHg", "below 12"}},
    {},
    {},
    {{"Right atrium", 0, 0, 0, 8, 70},
     {"Right ventricle", 38, 0, 9, 0, 69},
     {"Pulmonary artery", 38, 18, 0, 26, 71},
     {"Pulmonary capillary wedge", 0, 0, 0, 22, 0},
     {"Left ventricle", 128, 0, 24, 0, 0},
     {"Aorta", 126, 72, 0, 92, 96}}};

// The four {} stand for the unused tables, so that the last value reaches the ECG pointer. The
// rate of 78 in the findings must match the constant it points to.
const Study kEcgNormal = {"ECG", "I", "Routine pre-operative tracing.",
                          "Regular rhythm at 78 beats a minute with a P wave before every QRS complex. Normal PR, QRS and "
                          "QT intervals. No pathologic Q waves. No ST-segment or T-wave changes.",
                          nullptr, "Normal sinus rhythm. Normal electrocardiogram.", {}, {}, {}, {}, &kNormalEcg};
// The rate of 108 and the QRS of 0.14 s in the findings repeat the readings of the constant.
const Study kEcgBundleBranch = {
    "ECG", "I", "Congestive heart failure; orthopnea.",
    "Regular rhythm at 108 beats a minute. Broad QRS complexes (0.14 s) with a broad notched R wave in I, aVL, V5 "
    "and V6 and deep S waves in V1-V3; secondary ST-T changes. Left axis deviation. Poor R-wave progression.",
    nullptr, "Sinus tachycardia. Complete left bundle branch block. Left axis deviation.", {}, {}, {}, {},
    &kBundleBranchEcg};
// The findings quote only the ventricular rate of 96, as the constant has no atrial rate or PR
// interval to give.
const Study kEcgFibrillation = {
    "ECG", "I", "Cerebrovascular infarct; irregular pulse.",
    "Irregularly irregular rhythm without P waves, with fibrillatory waves best seen in V1, and a ventricular rate "
    "of 96 a minute. Narrow QRS complexes. Nonspecific ST depression and flat T waves in V4-V6.",
    nullptr, "Atrial fibrillation with controlled ventricular response. Nonspecific ST-T wave changes.", {}, {}, {}, {},
    &kFibrillationEcg};

// One row of the patient query, built by position, so the order of the members is the order in
// which the columns are passed. The diagnosis is compared as a whole and with its exact spelling
// and case when patients are chosen.
struct InPatient
{
    QString idNum, hospNum, attending, diagnosis;
    QDateTime admitted;
};

// Writes studies into the result tables and spreads them over each patient's stay. The counters
// run on from call to call and take the place of random draws, so the same calls in the same order
// at the same moment give the same rows. Use one object for the whole step: a second one would
// begin again at the first request number and forget how many studies each patient has had.
class HeartStation
{
public:
    // Loads the cardiologists once, in a fixed order so that taking them in turn is repeatable.
    // Finding none is allowed; the results are then written with a null cardiologist. The builder
    // is kept by reference and must outlive the object.
    explicit HeartStation(DemoBuilder &b) : m_b(b)
    {
        const Recordset cardiologists = b.db().execute(QStringLiteral(
            "SELECT DoctorID FROM BUILD_FILE.tbCoDoctor WHERE Specialty = 'CARDIOLOGY' ORDER BY DoctorID"));
        for (int r = 0; r < cardiologists.recordCount(); ++r)
            m_cardiologists << cardiologists.value(r, 0).toString();
    }

    // Reads the studies for the patient, one after the other from a few
    // hours into the stay; a package's studies go under one request.
    void read(const InPatient &p, std::initializer_list<const Study *> studies, const char *package = nullptr);

private:
    // A null study writes the head row of a package. The order is stored only when a package
    // number is given, so callers outside a package pass 0.
    QString write(const InPatient &p, const Study *s, const QString &packageNum, int packageOrder, const QDateTime &done);
    QDateTime nextMoment(const InPatient &p);

    DemoBuilder &m_b;
    QStringList m_cardiologists;
    // The number the next row gets. Package heads use one up as well: after the heart failure
    // patient's 830001 to 830004, the hypertensive patient's package head is 830005 and its
    // studies are 830006 to 830008.
    int m_number = 830001;
    // Counts the rows written, package heads included. It picks the cardiologist, the technician
    // and the hours until the result, in place of a random draw.
    int m_read = 0;
    // A package counts once here, however many studies it holds, because it asks for a moment only
    // once.
    QHash<QString, int> m_studiesOf; // admission -> studies read so far
};

// The first two take turns on the other forms; the third does the ECGs. write() uses these places
// as fixed indices, so keep the order.
const char *const kTechnicians[] = {"JOCELYN M. REYES, RCS", "ARNEL P. GUEVARRA, RVT", "MA. THERESA L. DELA CRUZ, RN"};

// Zero passes through as a reading and only a negative number becomes null. The pressures of a
// catheterization follow another rule and don't go through here.
Value measured(double v) { return v < 0 ? Value() : Value(v); }
// Lets the tables use a null pointer for a column left empty. An empty string would be kept as
// text, which is why the caller tests the unit and the normal range itself.
Value text(const char *t) { return t ? Value(QString::fromUtf8(t)) : Value(); }

// Returns when the patient's next study is done, and counts it, so each call moves on by one step;
// calling it merely to look would shift all later studies of the stay.
QDateTime HeartStation::nextMoment(const InPatient &p)
{
    // The studies of a stay one after the other, each later in the part of
    // the stay that is left.
    const qint64 index = m_studiesOf[p.idNum]++;
    // The fractions of the stay so far are 1/3, 2/4, 3/5, 4/6, 5/7 and so on: they rise with each
    // study but stay below 1, so any number of studies fits before now. For a patient admitted ten
    // days ago the first falls 3 1/3 days into the stay, the second on day 5 and the third on day
    // 6.
    const qint64 offset = p.admitted.secsTo(m_b.now()) * (index + 1) / (index + 3);
    // Rounded down to whole five minutes after admission, so rounding can't push the time past
    // now. The fifth study of a ten-day stay goes from 617142 to 617100 seconds.
    return p.admitted.addSecs(offset - offset % 300);
}

// Writes the result row and then the rows of whichever tables the study fills, all under one new
// request number, which it returns so that a package's studies can refer to the head. The times
// are squeezed to fit before now, so that a study done lately still counts as released.
QString HeartStation::write(const InPatient &p, const Study *s, const QString &packageNum, int packageOrder,
                            const QDateTime &done)
{
    const QString request = QString::number(m_number++);
    // The head of a package has an exam code of its own, as no study stands behind it.
    const QString exam = QString::fromLatin1(s ? s->exam : "HSPK");
    const qint64 left = done.secsTo(m_b.now());
    // The reading takes two, three or four hours in turn, but at most a third of the time left
    // until now. A study done an hour ago has its result after 20 minutes.
    const QDateTime resulted = done.addSecs(qMin<qint64>(3600 * (2 + m_read % 3), left / 3));
    // Released ten minutes after the result, or after a quarter of what is left if that is
    // shorter. In the example of an hour, 40 minutes remain and a quarter of them is 10, so the
    // release comes 30 minutes after the study.
    const QDateTime released = resulted.addSecs(qMin<qint64>(600, resulted.secsTo(m_b.now()) / 4));
    // The test for an empty list comes first because the remainder by a size of zero is undefined.
    const QString cardiologist = m_cardiologists.isEmpty() ? QString() : m_cardiologists[m_read % m_cardiologists.size()];
    // Compares the letters of the form, as == on the bare pointers would compare addresses. The
    // null test must stand before it, for a package head has no form; the technician picked for a
    // head is not stored.
    const char *technician = kTechnicians[s && QLatin1String(s->form) == QLatin1String("I") ? 2 : m_read % 2];
    // Raised only after the delay, the cardiologist and the technician have been chosen, so that
    // all three go by the same count.
    ++m_read;
    // The values are matched to the column names by position, so both lists must be changed
    // together. A package head leaves the form, technician and texts null and has no package
    // number itself; its studies carry the head's request number as theirs.
    m_b.insert(QStringLiteral("STATION.tbHSResult"),
               {QStringLiteral("RequestNum"), QStringLiteral("PackageNum"), QStringLiteral("PackageOrder"),
                QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("ExamID"), QStringLiteral("ExamName"),
                QStringLiteral("FormType"), QStringLiteral("TransDate"), QStringLiteral("ResultDate"),
                QStringLiteral("ReleasedDate"), QStringLiteral("AttendingDr"), QStringLiteral("Cardiologist"),
                QStringLiteral("Technician"), QStringLiteral("Indication"), QStringLiteral("Findings"),
                QStringLiteral("Findings2"), QStringLiteral("Impression")},
               {Value(request), packageNum.isEmpty() ? Value() : Value(packageNum),
                packageNum.isEmpty() ? Value() : Value(packageOrder), Value(p.hospNum), Value(p.idNum), Value(exam),
                Value(catalogueExam(QStringLiteral("HS"), exam).name), s ? text(s->form) : Value(), Value(done),
                Value(resulted), Value(released), Value(p.attending),
                cardiologist.isEmpty() ? Value() : Value(cardiologist), s ? Value(technician) : Value(),
                s ? text(s->indication) : Value(), s ? text(s->findings) : Value(), s ? text(s->findings2) : Value(),
                s ? text(s->impression) : Value()});
    // A package head has no readings, and everything below reads through the study pointer.
    if (!s)
        return request;
    // Numbers the rows from 1 in the order they stand in the study, which is how a reader can
    // restore that order. It starts again for each table.
    int order = 0;
    for (const Measure &m : s->measures)
        m_b.insert(QStringLiteral("STATION.tbHSMeasurement"),
                   {QStringLiteral("RequestNum"), QStringLiteral("SortOrder"), QStringLiteral("Section"),
                    QStringLiteral("Measurement"), QStringLiteral("Value"), QStringLiteral("Unit"), QStringLiteral("NormalRange")},
                   {Value(request), Value(++order), text(m.section), text(m.name), Value(m.value),
                    *m.unit ? text(m.unit) : Value(), *m.normal ? text(m.normal) : Value()});
    order = 0;
    // The numbers pass through measured() and the texts through text(), so both marks for a
    // missing reading end up as null in the table.
    for (const Vessel &v : s->vessels)
        m_b.insert(QStringLiteral("STATION.tbHSVesselReading"),
                   {QStringLiteral("RequestNum"), QStringLiteral("SortOrder"), QStringLiteral("Vessel"), QStringLiteral("Side"),
                    QStringLiteral("PSV"), QStringLiteral("EDV"), QStringLiteral("MeanVelocity"), QStringLiteral("RI"),
                    QStringLiteral("PI"), QStringLiteral("Ratio"), QStringLiteral("Diameter"), QStringLiteral("Depth"),
                    QStringLiteral("Waveform"), QStringLiteral("Plaque"), QStringLiteral("Stenosis"),
                    QStringLiteral("Compressible"), QStringLiteral("Augmentation"), QStringLiteral("Reflux"),
                    QStringLiteral("Thrombus"), QStringLiteral("Remarks")},
                   {Value(request), Value(++order), text(v.vessel), text(v.side), measured(v.psv), measured(v.edv),
                    measured(v.mean), measured(v.ri), measured(v.pi), measured(v.ratio), measured(v.diameter),
                    measured(v.depth), text(v.waveform), text(v.plaque), text(v.stenosis), text(v.compressible),
                    text(v.augmentation), text(v.reflux), text(v.thrombus), text(v.remarks)});
    order = 0;
    // Stored without any test for missing values, so every row needs all four numbers.
    for (const Pressure &l : s->pressures)
        m_b.insert(QStringLiteral("STATION.tbHSSegmentalPressure"),
                   {QStringLiteral("RequestNum"), QStringLiteral("SortOrder"), QStringLiteral("Level"),
                    QStringLiteral("RightPressure"), QStringLiteral("LeftPressure"), QStringLiteral("RightIndex"),
                    QStringLiteral("LeftIndex"), QStringLiteral("RightWaveform"), QStringLiteral("LeftWaveform")},
                   {Value(request), Value(++order), text(l.level), Value(l.right), Value(l.left), Value(l.rightIndex),
                    Value(l.leftIndex), text(l.rightWaveform), text(l.leftWaveform)});
    order = 0;
    // Here 0 counts as not measured, unlike in measured(), because the sites table writes 0 where
    // a place has no such pressure. The wedge row thus keeps only its mean of 22.
    auto pressure = [](int v) { return v > 0 ? Value(v) : Value(); };
    for (const Site &h : s->sites)
        m_b.insert(QStringLiteral("STATION.tbHSHemodynamic"),
                   {QStringLiteral("RequestNum"), QStringLiteral("SortOrder"), QStringLiteral("Site"), QStringLiteral("Systolic"),
                    QStringLiteral("Diastolic"), QStringLiteral("EndDiastolic"), QStringLiteral("Mean"), QStringLiteral("Saturation")},
                   {Value(request), Value(++order), text(h.site), pressure(h.systolic), pressure(h.diastolic),
                    pressure(h.endDiastolic), pressure(h.mean), h.saturation > 0 ? Value(h.saturation) : Value()});
    // At most one row for a request, so it needs no sort order. Only the atrial rate and the PR
    // interval can be left out by a 0.
    if (const Ecg *e = s->ecg)
        m_b.insert(QStringLiteral("STATION.tbHSECGReading"),
                   {QStringLiteral("RequestNum"), QStringLiteral("Rhythm"), QStringLiteral("AtrialRate"),
                    QStringLiteral("VentricularRate"), QStringLiteral("PWave"), QStringLiteral("PRInterval"),
                    QStringLiteral("QRSDuration"), QStringLiteral("QTInterval"), QStringLiteral("QTc"), QStringLiteral("Axis"),
                    QStringLiteral("STSegment"), QStringLiteral("TWave"), QStringLiteral("BloodPressure"), QStringLiteral("Weight")},
                   {Value(request), text(e->rhythm), e->atrial > 0 ? Value(e->atrial) : Value(), Value(e->ventricular),
                    text(e->pWave), e->pr > 0 ? Value(e->pr) : Value(), Value(e->qrs), Value(e->qt), Value(e->qtc),
                    text(e->axis), text(e->st), text(e->t), text(e->bp), text(e->weight)});
    return request;
}

// Without a package each study gets its own moment in the stay. With one, a head row is written
// first and the studies follow it closely, numbered from 1. The package argument is only tested
// for null; its text isn't stored or compared.
void HeartStation::read(const InPatient &p, std::initializer_list<const Study *> studies, const char *package)
{
    if (!package) {
        // The moment is asked for anew in each round, so the order of the list is the order in
        // time.
        for (const Study *s : studies)
            write(p, s, QString(), 0, nextMoment(p));
        return;
    }
    // Asked for once, so the head and its studies share one place in the stay and later studies
    // come at the next step.
    const QDateTime done = nextMoment(p);
    // Must come before the studies, since they are stored with the number it returns.
    const QString packageNum = write(p, nullptr, QString(), 0, done);
    // Half an hour between studies, or an eighth of the time left if that is shorter. With two
    // hours left they follow each other every 15 minutes, so three studies take 45. Eight studies
    // would fill the time up to now, so a package should hold fewer.
    const qint64 apart = qMin<qint64>(1800, done.secsTo(m_b.now()) / 8);
    int order = 0;
    for (const Study *s : studies) {
        ++order;
        // The order starts at 1, so the first study is done one interval after the head and not at
        // the same moment.
        write(p, s, packageNum, order, done.addSecs(apart * order));
    }
}

} // namespace

// Gives the chosen patients their studies and then a routine ECG to some of the rest. It needs the
// in-patients, rooms and doctors inserted before it. The order of the calls matters: it decides
// who is taken when a diagnosis is missing, and which request numbers, cardiologists and
// technicians the studies get.
void demo_72_heart_station_results(DemoBuilder &b)
{
    // Only patients still admitted in rooms of this unit; the join leaves out anyone whose room
    // isn't found. The sorting makes "the first patient" and "every fifth" the same people each
    // time.
    const Recordset rows = b.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AttendingDr1, p.AdmittingDiagnosis, p.AdmDate FROM PATIENT_DATA.tbPatient p"
        "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID"
        " WHERE p.DischDate IS NULL AND r.StationID = 'ZTK' ORDER BY p.IDNum"));
    // Must not change once filled, because the function below hands out references into it.
    QList<InPatient> patients;
    for (int r = 0; r < rows.recordCount(); ++r)
        patients.append({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                         rows.value(r, 3).toString(), rows.value(r, 4).toDateTime()});
    // Without this the last resort of the search, the front of the list, would have nothing to
    // return.
    if (patients.isEmpty())
        return;
    // Admissions that already have studies; it keeps one patient from being picked for two
    // diagnoses and from getting a routine tracing on top.
    QSet<QString> taken;
    // The first in-patient admitted for the diagnosis, else the first one
    // without studies yet.
    auto patientWith = [&](const char *diagnosis) -> const InPatient & {
        // The diagnosis must match in full, and a patient already taken is passed over even when
        // it does.
        for (const InPatient &p : patients)
            if (!taken.contains(p.idNum) && p.diagnosis == QLatin1String(diagnosis)) {
                taken.insert(p.idNum);
                return p;
            }
        // Reached when nobody free has the diagnosis, so that the forms still appear in a unit
        // without such a patient.
        for (const InPatient &p : patients)
            if (!taken.contains(p.idNum)) {
                taken.insert(p.idNum);
                return p;
            }
        // With fewer patients than calls, everyone may be taken. The first patient then gets
        // further studies, which nextMoment() places after the earlier ones.
        return patients.front();
    };
    // One object for all patients, so that request numbers run on without repeating.
    HeartStation hs(b);
    // The list is in the order of time: the echocardiogram has to come before the catheterization,
    // whose indication quotes its ejection fraction.
    hs.read(patientWith("CONGESTIVE HEART FAILURE"),
            {&kEcgBundleBranch, &kEchoFailing, &kCarotidNormal, &kHemodynamic});
    // Kept because this patient is read for twice; a second search would find the patient taken
    // and return another one.
    const InPatient &hypertensive = patientWith("HYPERTENSIVE URGENCY");
    hs.read(hypertensive, {&kEcgNormal, &kEchoNormal, &kCarotidNormal}, "package");
    // A separate request after the package. In a ten-day stay the package begins 3 1/3 days in and
    // this scan is done on day 5.
    hs.read(hypertensive, {&kAbdominalAorta});
    // The follow-up must stand after the first transcranial study, as its text compares the two.
    hs.read(patientWith("CEREBROVASCULAR DISEASE, INFARCT"),
            {&kEcgFibrillation, &kCarotidPlaque, &kTranscranial, &kVenousLower, &kTranscranialFollowUp});
    hs.read(patientWith("TYPE 2 DIABETES MELLITUS, UNCONTROLLED"), {&kEcgNormal, &kArterialLower});
    // The kidney patient's vessels are studied before a fistula: the arteries show the right wrist
    // as suitable and the veins the left one.
    hs.read(patientWith("CHRONIC KIDNEY DISEASE STAGE 5"), {&kRenalArtery, &kArterialUpper, &kVenousUpper});
    // A routine tracing for every fifth of the others.
    int other = 0;
    // The counter moves only for patients not yet taken, because the test before it stops the
    // rest. It picks the first, sixth, eleventh and so on of them, so twelve others give three
    // tracings.
    for (const InPatient &p : patients)
        if (!taken.contains(p.idNum) && other++ % 5 == 0)
            hs.read(p, {&kEcgNormal});
}

} // namespace hospitaldb
