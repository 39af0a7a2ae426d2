// The hospital's file of diagnosis codes (ICD-10), the part a medical unit
// looks up day to day.
#include "demobuilder.h"

namespace hospitaldb {

void demo_14_diagnosis_codes(DemoBuilder &b)
{
    const char *const codes[][2] = {
        {"A09", "Infectious gastroenteritis and colitis, unspecified"},
        {"A90", "Dengue fever [classical dengue]"},
        {"A91", "Dengue haemorrhagic fever"},
        {"B34.9", "Viral infection, unspecified"},
        {"D50.9", "Iron deficiency anaemia, unspecified"},
        {"E11.9", "Type 2 diabetes mellitus without complications"},
        {"E11.65", "Type 2 diabetes mellitus with hyperglycaemia"},
        {"E86", "Volume depletion"},
        {"E87.6", "Hypokalaemia"},
        {"I10", "Essential (primary) hypertension"},
        {"I11.0", "Hypertensive heart disease with (congestive) heart failure"},
        {"I20.0", "Unstable angina"},
        {"I21.9", "Acute myocardial infarction, unspecified"},
        {"I50.0", "Congestive heart failure"},
        {"I63.9", "Cerebral infarction, unspecified"},
        {"I64", "Stroke, not specified as haemorrhage or infarction"},
        {"J06.9", "Acute upper respiratory infection, unspecified"},
        {"J18.9", "Pneumonia, unspecified"},
        {"J45.9", "Asthma, unspecified"},
        {"J46", "Status asthmaticus"},
        {"J44.1", "Chronic obstructive pulmonary disease with acute exacerbation"},
        {"K29.7", "Gastritis, unspecified"},
        {"K35.8", "Acute appendicitis, other and unspecified"},
        {"K80.2", "Calculus of gallbladder without cholecystitis"},
        {"K92.2", "Gastrointestinal haemorrhage, unspecified"},
        {"L03.9", "Cellulitis, unspecified"},
        {"N18.5", "Chronic kidney disease, stage 5"},
        {"N39.0", "Urinary tract infection, site not specified"},
        {"N10", "Acute tubulo-interstitial nephritis"},
        {"O80", "Single spontaneous delivery"},
        {"O82", "Single delivery by caesarean section"},
        {"R50.9", "Fever, unspecified"},
        {"R10.4", "Other and unspecified abdominal pain"},
        {"R51", "Headache"},
        {"S06.0", "Concussion"},
        {"S52.5", "Fracture of lower end of radius"},
        {"T78.4", "Allergy, unspecified"},
        {"Z34.9", "Supervision of normal pregnancy, unspecified"},
        {"Z49.1", "Extracorporeal dialysis"},
        {"Z00.0", "General medical examination"},
    };
    for (const auto &c : codes)
        b.insert(QStringLiteral("BUILD_FILE.tbCoICD10"), {QStringLiteral("ICDCode"), QStringLiteral("Description")},
                 {Value(c[0]), Value(c[1])});
}

} // namespace hospitaldb
