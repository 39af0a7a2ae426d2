/*
 * Builds the item master in memory from two constant tables, one of generics with their products
 * and one of supplies, and hands it out as spans or as one item by name. master makes the lists
 * once, at the first call, deriving codes from numbers and positions, a medicine's unit from its
 * form, and two further prices from the one written down. The item and generic accessors read
 * those same lists, so an item has one code and one price wherever it is asked for. The
 * classifications stand apart and are served straight from their table.
 */
#include "inventoryitems.h"

#include <QList>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace hospitaldb {

namespace {

// The code is what a generic names in its classification field. That link is plain text and
// nothing here compares the two, so a code changed here must be changed in kGenerics as well.
const InventoryClassification kClassifications[] = {
    {"C01", "ANTIBIOTIC"},          {"C02", "ANTIVIRAL"},              {"C03", "ANTIFUNGAL"},
    {"C04", "ANTHELMINTIC"},        {"C05", "ANALGESIC/ANTIPYRETIC"},  {"C06", "NSAID"},
    {"C07", "OPIOID ANALGESIC"},    {"C08", "ANTIHYPERTENSIVE"},       {"C09", "DIURETIC"},
    {"C10", "ANTIARRHYTHMIC"},      {"C11", "ANTIANGINAL"},            {"C12", "ANTICOAGULANT"},
    {"C13", "ANTIPLATELET"},        {"C14", "LIPID-LOWERING"},         {"C15", "ORAL ANTIDIABETIC"},
    {"C16", "INSULIN"},             {"C17", "CORTICOSTEROID"},         {"C18", "BRONCHODILATOR"},
    {"C19", "ANTIHISTAMINE"},       {"C20", "MUCOLYTIC/ANTITUSSIVE"},  {"C21", "ANTACID/ANTIULCER"},
    {"C22", "ANTIEMETIC"},          {"C23", "LAXATIVE"},               {"C24", "ANTIDIARRHEAL"},
    {"C25", "ANTISPASMODIC"},       {"C26", "ANTICONVULSANT"},         {"C27", "SEDATIVE/ANXIOLYTIC"},
    {"C28", "ANTIPSYCHOTIC"},       {"C29", "ANTIDEPRESSANT"},         {"C30", "IV FLUID"},
    {"C31", "ELECTROLYTE"},         {"C32", "VITAMIN/MINERAL"},        {"C33", "HEMATINIC"},
    {"C34", "THYROID AGENT"},       {"C35", "OXYTOCIC/TOCOLYTIC"},     {"C36", "ANESTHETIC"},
    {"C37", "MUSCLE RELAXANT"},     {"C38", "VACCINE/IMMUNOGLOBULIN"}, {"C39", "ANTIDOTE"},
    {"C40", "TOPICAL AGENT"},       {"C41", "HEMOSTATIC"},             {"C42", "VASOPRESSOR/INOTROPE"},
};

// A product of a generic: its strength and form after the generic's name
// (or a name of its own, as the wards call the IV fluids), and its price to
// an admission.
struct Product
{
    // Does two jobs: it completes the item's name and, through unitOf, settles the unit. The unit
    // is taken from it even when ownName replaces the name, so PLAIN NSS 1L, with the form 1L,
    // gets BOT.
    const char *form;
    // The one price written by hand; master derives the other two from it.
    double price;
    // An inactive product keeps its row. Taking the row out would move the products after it up
    // one place and give them new codes.
    bool active = true;
    // Replaces the whole name, not only the form; null means the generic's name, a space and the
    // form. As the last field it can be set only after active, which is why those rows write true.
    const char *ownName = nullptr;
};

// One row of the medicine table, from which master makes one InventoryGeneric and one item for
// each product.
struct Generic
{
    // Forms the generic's code and the middle of its products' codes, so it must be unique and
    // stay as it is. Up to 999 it fills three digits; a larger number would make the codes longer.
    int number;
    const char *name;
    const char *classification;
    // An initializer_list only refers to its elements. Those live as long as kGenerics because
    // they are written in its own initialiser; a Generic returned from a function would not take
    // them along.
    std::initializer_list<Product> products;
};

// Names the third value of a product row, where a bare false would not show what it switches off.
constexpr bool kInactive = false;

// A product's code comes from its generic's number and its place in the inner list, so a new
// product goes last in its generic. CEFUROXIME, number 11, is generic 5011 with items 10111 to
// 10114; a new vial put first would shift all four. A tenth product would make a code of six
// characters. The order of the generics affects the order of the lists but not the codes.
const Generic kGenerics[] = {
    {1, "PARACETAMOL", "C05",
     {{"500MG TAB", 4.5}, {"300MG/2ML AMP", 38}, {"250MG/5ML SUSP 60ML", 85}, {"120MG/5ML SYRUP 60ML", 70},
      {"125MG SUPP", 25}, {"1G/100ML IV INFUSION", 320}}},
    {2, "IBUPROFEN", "C06", {{"200MG TAB", 6}, {"400MG TAB", 9}, {"100MG/5ML SUSP 60ML", 95}}},
    {3, "MEFENAMIC ACID", "C06", {{"250MG CAP", 5}, {"500MG TAB", 8}}},
    {4, "KETOROLAC", "C06", {{"30MG AMP", 65}, {"10MG TAB", 18}}},
    {5, "CELECOXIB", "C06", {{"200MG CAP", 28}}},
    {6, "DICLOFENAC", "C06", {{"75MG/3ML AMP", 45}, {"50MG TAB", 7}, {"100MG SUPP", 40, kInactive}}},
    {7, "TRAMADOL", "C07", {{"50MG CAP", 14}, {"50MG/ML AMP", 60}}},
    {8, "MORPHINE SULFATE", "C07", {{"10MG/ML AMP", 110}, {"30MG TAB", 35}}},
    {9, "NALBUPHINE", "C07", {{"10MG/ML AMP", 150}}},
    {10, "FENTANYL", "C07", {{"50MCG/ML AMP 2ML", 180}}},
    {11, "CEFUROXIME", "C01",
     {{"750MG VIAL", 210}, {"1.5G VIAL", 380}, {"500MG TAB", 48}, {"250MG/5ML SUSP 50ML", 420}}},
    {12, "CEFTRIAXONE", "C01", {{"1G VIAL", 185}, {"2G VIAL", 340}, {"500MG VIAL", 120}}},
    {13, "CEFAZOLIN", "C01", {{"1G VIAL", 150}}},
    {14, "CEFALEXIN", "C01", {{"500MG CAP", 12}, {"250MG/5ML SUSP 60ML", 110}}},
    {15, "CEFIXIME", "C01", {{"200MG CAP", 45}, {"100MG/5ML SUSP 30ML", 260}}},
    {16, "AMOXICILLIN", "C01", {{"500MG CAP", 6}, {"250MG/5ML SUSP 60ML", 75}, {"100MG/ML DROPS 15ML", 90}}},
    {17, "CO-AMOXICLAV", "C01",
     {{"625MG TAB", 38}, {"1G TAB", 55}, {"1.2G VIAL", 290}, {"228MG/5ML SUSP 70ML", 350}}},
    {18, "AMPICILLIN", "C01", {{"500MG VIAL", 55}, {"1G VIAL", 85}}},
    {19, "AMPICILLIN + SULBACTAM", "C01", {{"1.5G VIAL", 320}}},
    {20, "PIPERACILLIN + TAZOBACTAM", "C01", {{"4.5G VIAL", 980}}},
    {21, "MEROPENEM", "C01", {{"1G VIAL", 1450}, {"500MG VIAL", 820}}},
    {22, "AZITHROMYCIN", "C01", {{"500MG TAB", 55}, {"200MG/5ML SUSP 15ML", 280}, {"500MG VIAL", 650}}},
    {23, "CLARITHROMYCIN", "C01", {{"500MG TAB", 48}}},
    {24, "CIPROFLOXACIN", "C01", {{"500MG TAB", 14}, {"200MG/100ML IV", 260}}},
    {25, "LEVOFLOXACIN", "C01", {{"500MG TAB", 32}, {"750MG TAB", 45}, {"500MG/100ML IV", 480}}},
    {26, "METRONIDAZOLE", "C01", {{"500MG TAB", 5}, {"500MG/100ML IV", 95}, {"125MG/5ML SUSP 60ML", 80}}},
    {27, "CLINDAMYCIN", "C01", {{"300MG CAP", 22}, {"150MG/ML AMP 4ML", 210}}},
    {28, "GENTAMICIN", "C01", {{"80MG/2ML AMP", 35}}},
    {29, "AMIKACIN", "C01", {{"500MG/2ML AMP", 180}}},
    {30, "VANCOMYCIN", "C01", {{"500MG VIAL", 420}, {"1G VIAL", 780}}},
    {31, "COTRIMOXAZOLE", "C01", {{"800/160MG TAB", 8}, {"200/40MG/5ML SUSP 60ML", 70}}},
    {32, "DOXYCYCLINE", "C01", {{"100MG CAP", 10}}},
    {33, "NITROFURANTOIN", "C01", {{"100MG CAP", 18}}},
    {34, "ACICLOVIR", "C02", {{"400MG TAB", 18}, {"800MG TAB", 32}, {"5% CREAM 5G", 120}}},
    {35, "OSELTAMIVIR", "C02", {{"75MG CAP", 140}}},
    {36, "FLUCONAZOLE", "C03", {{"150MG CAP", 65}, {"200MG/100ML IV", 650}}},
    {37, "NYSTATIN", "C03", {{"100,000U/ML SUSP 30ML", 180}}},
    {38, "ALBENDAZOLE", "C04", {{"400MG TAB", 25}, {"200MG/5ML SUSP 10ML", 60}}},
    {39, "METFORMIN", "C15", {{"500MG TAB", 6}, {"850MG TAB", 8}, {"1G TAB", 11}}},
    {40, "GLICLAZIDE", "C15", {{"80MG TAB", 7}, {"30MG MR TAB", 14}}},
    {41, "SITAGLIPTIN", "C15", {{"100MG TAB", 58}}},
    {42, "INSULIN REGULAR", "C16", {{"100IU/ML", 480}, {"100IU/ML CARTRIDGE 3ML", 520}}},
    {43, "INSULIN NPH", "C16", {{"100IU/ML VIAL 10ML", 520}}},
    {44, "INSULIN GLARGINE", "C16", {{"100IU/ML PEN 3ML", 1450}}},
    {45, "AMLODIPINE", "C08", {{"5MG TAB", 8}, {"10MG TAB", 12}}},
    {46, "LOSARTAN", "C08", {{"50MG TAB", 15}, {"100MG TAB", 24}}},
    {47, "CAPTOPRIL", "C08", {{"25MG TAB", 5}}},
    {48, "ENALAPRIL", "C08", {{"5MG TAB", 6}, {"20MG TAB", 12, kInactive}}},
    {49, "METOPROLOL", "C08", {{"50MG TAB", 7}, {"100MG TAB", 11}}},
    {50, "CARVEDILOL", "C08", {{"6.25MG TAB", 10}, {"25MG TAB", 18}}},
    {51, "HYDRALAZINE", "C08", {{"20MG/ML AMP", 220}}},
    {52, "NICARDIPINE", "C08", {{"10MG/10ML AMP", 480}}},
    {53, "CLONIDINE", "C08", {{"75MCG TAB", 9}}},
    {54, "FUROSEMIDE", "C09", {{"20MG AMP", 22}, {"40MG TAB", 4}}},
    {55, "SPIRONOLACTONE", "C09", {{"25MG TAB", 14}, {"50MG TAB", 24}}},
    {56, "HYDROCHLOROTHIAZIDE", "C09", {{"12.5MG TAB", 4}, {"25MG TAB", 5}}},
    {57, "DIGOXIN", "C10", {{"250MCG TAB", 6}, {"500MCG/2ML AMP", 95}}},
    {58, "AMIODARONE", "C10", {{"200MG TAB", 28}, {"150MG/3ML AMP", 210}}},
    {59, "ISOSORBIDE DINITRATE", "C11", {{"5MG SL TAB", 6}, {"10MG TAB", 7}}},
    {60, "ISOSORBIDE MONONITRATE", "C11", {{"60MG MR TAB", 22}}},
    {61, "NITROGLYCERIN", "C11", {{"5MG/ML AMP 10ML", 650}}},
    {62, "HEPARIN", "C12", {{"5,000IU/ML VIAL 5ML", 380}}},
    {63, "ENOXAPARIN", "C12", {{"40MG/0.4ML PFS", 480}, {"60MG/0.6ML PFS", 620}}},
    {64, "WARFARIN", "C12", {{"5MG TAB", 12}}},
    {65, "ASPIRIN", "C13", {{"80MG TAB", 2}, {"325MG TAB", 3, kInactive}}},
    {66, "CLOPIDOGREL", "C13", {{"75MG TAB", 25}}},
    {67, "ATORVASTATIN", "C14", {{"20MG TAB", 18}, {"40MG TAB", 26}, {"80MG TAB", 38}}},
    {68, "ROSUVASTATIN", "C14", {{"10MG TAB", 24}, {"20MG TAB", 34}}},
    {69, "SIMVASTATIN", "C14", {{"20MG TAB", 9}, {"40MG TAB", 14}}},
    {70, "HYDROCORTISONE", "C17", {{"100MG VIAL", 160}, {"250MG VIAL", 320}}},
    {71, "DEXAMETHASONE", "C17", {{"4MG/ML AMP", 30}, {"500MCG TAB", 3}}},
    {72, "METHYLPREDNISOLONE", "C17", {{"4MG TAB", 9}, {"16MG TAB", 22}, {"500MG VIAL", 950}}},
    {73, "PREDNISONE", "C17", {{"5MG TAB", 3}, {"20MG TAB", 8}}},
    {74, "SALBUTAMOL", "C18",
     {{"2.5MG NEBULE", 18}, {"2MG TAB", 3}, {"2MG/5ML SYRUP 60ML", 55}, {"100MCG INHALER 200 DOSES", 380}}},
    {75, "IPRATROPIUM + SALBUTAMOL", "C18", {{"NEBULE", 32, true, "IPRATROPIUM+SALBUTAMOL NEBULE"}}},
    {76, "BUDESONIDE", "C17", {{"500MCG/2ML NEBULE", 95}}},
    {77, "BUDESONIDE + FORMOTEROL", "C18", {{"160/4.5MCG INHALER 120 DOSES", 1450}}},
    {78, "MONTELUKAST", "C18", {{"10MG TAB", 28}, {"4MG CHEWABLE TAB", 22}}},
    {79, "THEOPHYLLINE", "C18", {{"125MG SR CAP", 9, kInactive}}},
    {80, "CETIRIZINE", "C19", {{"10MG TAB", 6}, {"5MG/5ML SYRUP 60ML", 75}}},
    {81, "LORATADINE", "C19", {{"10MG TAB", 7}}},
    {82, "DIPHENHYDRAMINE", "C19", {{"50MG/ML AMP", 45}, {"25MG CAP", 4}}},
    {83, "CHLORPHENAMINE", "C19", {{"4MG TAB", 2}}},
    {84, "AMBROXOL", "C20", {{"30MG TAB", 4}, {"15MG/5ML SYRUP 60ML", 65}, {"6MG/ML DROPS 15ML", 70}}},
    {85, "CARBOCISTEINE", "C20", {{"500MG CAP", 6}, {"250MG/5ML SYRUP 60ML", 80}}},
    {86, "ACETYLCYSTEINE", "C20", {{"600MG EFF TAB", 22}, {"300MG/3ML AMP", 120}}},
    {87, "DEXTROMETHORPHAN", "C20", {{"15MG/5ML SYRUP 60ML", 85}}},
    {88, "OMEPRAZOLE", "C21", {{"40MG VIAL", 220}, {"20MG CAP", 9}, {"40MG CAP", 14}}},
    {89, "PANTOPRAZOLE", "C21", {{"40MG VIAL", 280}, {"40MG TAB", 22}}},
    {90, "ESOMEPRAZOLE", "C21", {{"40MG TAB", 30}, {"40MG VIAL", 360}}},
    {91, "RANITIDINE", "C21", {{"50MG/2ML AMP", 35, kInactive}, {"150MG TAB", 6, kInactive}}},
    {92, "FAMOTIDINE", "C21", {{"20MG TAB", 8}}},
    {93, "ALUMINUM HYDROXIDE + MAGNESIUM HYDROXIDE", "C21", {{"SUSP 120ML", 95}, {"CHEWABLE TAB", 5}}},
    {94, "SUCRALFATE", "C21", {{"1G TAB", 14}, {"1G/5ML SUSP 200ML", 380}}},
    {95, "METOCLOPRAMIDE", "C22", {{"10MG AMP", 35}, {"10MG TAB", 4}}},
    {96, "ONDANSETRON", "C22", {{"4MG/2ML AMP", 120}, {"8MG TAB", 45}, {"8MG/4ML AMP", 180}}},
    {97, "DOMPERIDONE", "C22", {{"10MG TAB", 7}}},
    {98, "LACTULOSE", "C23", {{"3.3G/5ML SYRUP 120ML", 260}}},
    {99, "BISACODYL", "C23", {{"5MG TAB", 4}, {"10MG SUPP", 30}}},
    {100, "SENNA", "C23", {{"187MG TAB", 5}}},
    {101, "LOPERAMIDE", "C24", {{"2MG CAP", 6}}},
    {102, "ORAL REHYDRATION SALTS", "C24", {{"SACHET", 12}}},
    {103, "HYOSCINE N-BUTYLBROMIDE", "C25", {{"20MG/ML AMP", 48}, {"10MG TAB", 7}}},
    {104, "PHENYTOIN", "C26", {{"100MG CAP", 10}, {"50MG/ML AMP 2ML", 95}}},
    {105, "LEVETIRACETAM", "C26", {{"500MG TAB", 38}, {"500MG/5ML VIAL", 620}}},
    {106, "VALPROIC ACID", "C26", {{"250MG CAP", 14}, {"250MG/5ML SYRUP 120ML", 320}}},
    {107, "CARBAMAZEPINE", "C26", {{"200MG TAB", 9}}},
    {108, "DIAZEPAM", "C27", {{"10MG/2ML AMP", 65}, {"5MG TAB", 5}}},
    {109, "MIDAZOLAM", "C27", {{"5MG/ML AMP 3ML", 160}, {"15MG/3ML AMP", 190}}},
    {110, "ALPRAZOLAM", "C27", {{"250MCG TAB", 8}}},
    {111, "HALOPERIDOL", "C28", {{"5MG/ML AMP", 75}, {"5MG TAB", 5}}},
    {112, "QUETIAPINE", "C28", {{"25MG TAB", 14}}},
    {113, "SERTRALINE", "C29", {{"50MG TAB", 22}}},
    {114, "DEXTROSE 5% IN LACTATED RINGER'S", "C30",
     {{"1L", 98, true, "D5LR 1L"}, {"500ML", 78, true, "D5LR 500ML"}}},
    {115, "SODIUM CHLORIDE 0.9%", "C30",
     {{"1L", 95, true, "PLAIN NSS 1L"}, {"500ML", 75, true, "PLAIN NSS 500ML"}, {"100ML", 55, true, "PLAIN NSS 100ML"}}},
    {116, "DEXTROSE 5% IN WATER", "C30", {{"1L", 92, true, "D5W 1L"}, {"500ML", 72, true, "D5W 500ML"}}},
    {117, "LACTATED RINGER'S SOLUTION", "C30", {{"1L", 96, true, "PLAIN LR 1L"}}},
    {118, "DEXTROSE 5% IN 0.3% SODIUM CHLORIDE", "C30",
     {{"1L", 98, true, "D5 0.3 NACL 1L"}, {"500ML", 80, true, "D5 0.3 NACL 500ML"}}},
    {119, "DEXTROSE 50%", "C30", {{"50ML VIAL", 85}}},
    {120, "POTASSIUM CHLORIDE", "C31", {{"40MEQ/20ML AMP", 70}, {"750MG SR TAB", 6}}},
    {121, "CALCIUM GLUCONATE", "C31", {{"10% AMP 10ML", 65}}},
    {122, "MAGNESIUM SULFATE", "C31", {{"50% AMP 10ML", 55}}},
    {123, "SODIUM BICARBONATE", "C31", {{"8.4% AMP 50ML", 120}, {"650MG TAB", 4}}},
    {124, "ASCORBIC ACID", "C32", {{"500MG TAB", 3}, {"500MG/2ML AMP", 28}}},
    {125, "VITAMIN B COMPLEX", "C32", {{"TAB", 4}, {"AMP 3ML", 55}}},
    {126, "FOLIC ACID", "C33", {{"5MG TAB", 2}}},
    {127, "FERROUS SULFATE", "C33", {{"325MG TAB", 3}, {"75MG/0.6ML DROPS 15ML", 90}}},
    {128, "CALCIUM CARBONATE", "C32", {{"500MG TAB", 4}, {"1.25G + VITAMIN D TAB", 8}}},
    {129, "ZINC SULFATE", "C32", {{"20MG/5ML SYRUP 60ML", 95}}},
    {130, "LEVOTHYROXINE", "C34", {{"50MCG TAB", 6}, {"100MCG TAB", 8}}},
    {131, "METHIMAZOLE", "C34", {{"5MG TAB", 9}}},
    {132, "OXYTOCIN", "C35", {{"10IU AMP", 55}}},
    {133, "METHYLERGOMETRINE", "C35", {{"200MCG/ML AMP", 85}, {"125MCG TAB", 12}}},
    {134, "ISOXSUPRINE", "C35", {{"10MG TAB", 9}, {"5MG/ML AMP 2ML", 110}}},
    {135, "NIFEDIPINE", "C08", {{"10MG CAP", 7}, {"30MG MR TAB", 22}}},
    {136, "LIDOCAINE", "C36", {{"2% VIAL 50ML", 120}, {"2% WITH EPINEPHRINE VIAL 30ML", 140}, {"2% JELLY 30G", 180}}},
    {137, "BUPIVACAINE", "C36", {{"0.5% HEAVY AMP 4ML", 220}, {"0.5% VIAL 20ML", 340}}},
    {138, "PROPOFOL", "C36", {{"10MG/ML AMP 20ML", 450}}},
    {139, "KETAMINE", "C36", {{"50MG/ML VIAL 10ML", 680}}},
    {140, "ORPHENADRINE + PARACETAMOL", "C37", {{"35/450MG TAB", 9}}},
    {141, "EPERISONE", "C37", {{"50MG TAB", 14}}},
    {142, "TETANUS TOXOID", "C38", {{"0.5ML AMP", 95}}},
    {143, "TETANUS IMMUNOGLOBULIN", "C38", {{"250IU VIAL", 980}}},
    {144, "HEPATITIS B VACCINE", "C38", {{"10MCG/0.5ML PEDIA VIAL", 420}, {"20MCG/ML ADULT VIAL", 580}}},
    {145, "ANTI-D IMMUNOGLOBULIN", "C38", {{"300MCG PFS", 4800}}},
    {146, "NALOXONE", "C39", {{"400MCG/ML AMP", 280}}},
    {147, "FLUMAZENIL", "C39", {{"500MCG/5ML AMP", 950}}},
    {148, "ACTIVATED CHARCOAL", "C39", {{"50G BOTTLE", 320}}},
    {149, "TRANEXAMIC ACID", "C41", {{"500MG/5ML AMP", 85}, {"500MG CAP", 18}}},
    {150, "PHYTOMENADIONE", "C41", {{"10MG/ML AMP", 55}, {"1MG/0.5ML AMP", 45}}},
    {151, "EPINEPHRINE", "C42", {{"1MG/ML AMP", 45}}},
    {152, "NOREPINEPHRINE", "C42", {{"4MG/4ML AMP", 380}}},
    {153, "DOPAMINE", "C42", {{"200MG/5ML AMP", 260}}},
    {154, "DOBUTAMINE", "C42", {{"250MG/20ML VIAL", 650}}},
    {155, "ATROPINE", "C25", {{"1MG/ML AMP", 30}}},
    {156, "SILVER SULFADIAZINE", "C40", {{"1% CREAM 25G", 180}}},
    {157, "MUPIROCIN", "C40", {{"2% OINTMENT 15G", 280}}},
    {158, "TOBRAMYCIN", "C40", {{"0.3% EYE DROPS 5ML", 210}}},
    {159, "POVIDONE-IODINE", "C40", {{"10% SOLUTION 120ML", 95}, {"10% SOLUTION 1L", 420}}},
};

// Unlike a product, a supply states its unit itself, and its name is complete as written.
struct Supply
{
    // The key for inventoryItemNamed, commas and sizes included: NASAL CANNULA, ADULT is found and
    // NASAL CANNULA is not.
    const char *name;
    const char *unit;
    double price;
    // False keeps the row in place, since the codes of the supplies after it are counted past it.
    bool active = true;
};

// Appended only: a supply's code is its place in this list.
const Supply kSupplies[] = {
    {"IV CANNULA G18", "PC", 85},
    {"IV CANNULA G22", "PC", 85},
    {"MACRO IV SET", "SET", 75},
    {"DISPOSABLE SYRINGE 3CC", "PC", 8},
    {"DISPOSABLE SYRINGE 5CC", "PC", 10},
    {"STERILE GAUZE PAD 4X4", "PC", 12},
    {"MICROPORE TAPE 1 INCH", "ROLL", 45},
    {"STERILE GLOVES SIZE 7", "PAIR", 25},
    {"EXAMINATION GLOVES (PAIR)", "PAIR", 6},
    {"FOLEY CATHETER FR16", "PC", 120},
    {"URINE BAG", "PC", 65},
    {"NGT FR16", "PC", 90},
    {"ALCOHOL PREP PAD", "PC", 3},
    {"NASAL CANNULA, ADULT", "PC", 55},
    {"IV CANNULA G20", "PC", 85},
    {"IV CANNULA G24", "PC", 95},
    {"MICRO IV SET", "SET", 85},
    {"BLOOD TRANSFUSION SET", "SET", 160},
    {"IV EXTENSION TUBING", "PC", 45},
    {"THREE-WAY STOPCOCK", "PC", 38},
    {"DISPOSABLE SYRINGE 1CC", "PC", 7},
    {"DISPOSABLE SYRINGE 10CC", "PC", 14},
    {"DISPOSABLE SYRINGE 20CC", "PC", 22},
    {"HYPODERMIC NEEDLE G23", "PC", 3},
    {"HYPODERMIC NEEDLE G25", "PC", 3},
    {"STERILE GLOVES SIZE 6.5", "PAIR", 25},
    {"STERILE GLOVES SIZE 7.5", "PAIR", 25},
    {"FOLEY CATHETER FR14", "PC", 120},
    {"FOLEY CATHETER FR18", "PC", 125},
    {"NGT FR12", "PC", 85},
    {"NGT FR14", "PC", 88},
    {"SUCTION CATHETER FR10", "PC", 28},
    {"SUCTION CATHETER FR14", "PC", 30},
    {"OXYGEN MASK WITH RESERVOIR, ADULT", "PC", 150},
    {"NASAL CANNULA, PEDIA", "PC", 60},
    {"NEBULIZER KIT, ADULT", "SET", 120},
    {"NEBULIZER KIT, PEDIA", "SET", 120},
    {"ELASTIC BANDAGE 4 INCHES", "ROLL", 85},
    {"GAUZE BANDAGE 3 INCHES", "ROLL", 18},
    {"COTTON BALLS 100S", "PACK", 65},
    {"TRANSPARENT IV DRESSING 6X7CM", "PC", 35},
    {"ADHESIVE PLASTER 1 INCH", "ROLL", 55},
    {"UNDERPAD 60X90CM", "PC", 28},
    {"ADULT DIAPER, LARGE", "PC", 38},
    {"SURGICAL MASK", "PC", 6},
    {"N95 RESPIRATOR", "PC", 95},
    {"ECG ELECTRODE", "PC", 12},
    {"BLOOD GLUCOSE TEST STRIP", "PC", 35},
    {"LANCET", "PC", 5},
    {"URINE COLLECTOR, PEDIA", "PC", 18},
    {"SPECIMEN CUP, STERILE", "PC", 15},
    {"VACUTAINER TUBE, EDTA", "PC", 12},
    {"TONGUE DEPRESSOR", "PC", 2},
    {"KIDNEY BASIN, DISPOSABLE", "PC", 25},
    {"SUTURE SILK 2-0 WITH NEEDLE", "PC", 140},
    {"SUTURE CHROMIC 2-0 WITH NEEDLE", "PC", 180},
    {"SCALPEL BLADE NO. 11", "PC", 12},
    {"CORD CLAMP", "PC", 15},
    {"MUCUS EXTRACTOR", "PC", 45},
    {"ENEMA SET", "SET", 80},
    {"CHEST TUBE FR28", "PC", 450},
    {"MICROPORE TAPE 1/2 INCH", "ROLL", 35},
    {"MERCURY THERMOMETER", "PC", 60, false},
    {"GLASS SYRINGE 5CC", "PC", 90, false},
    {"STEEL WINGED NEEDLE G21", "PC", 15, false},
};

// The unit a medicine is dispensed in, from its form.
QString unitOf(const QString &form)
{
    // Tried from top to bottom; the first word found anywhere in the form decides, so the order
    // would matter for a form that holds two of them. The test minds case and also matches inside
    // longer words: 500MCG/2ML NEBULE gives NEB and 5% CREAM 5G gives TUBE. Check a new word
    // against the existing forms, as a short one may turn up inside another.
    const struct
    {
        const char *word, *unit;
    } units[] = {
        {"TAB", "TAB"},       {"CAP", "CAP"},   {"AMP", "AMP"},     {"VIAL", "VIAL"},   {"NEBULE", "NEB"},
        {"SUPP", "SUPP"},     {"PFS", "PFS"},   {"PEN", "PEN"},     {"SACHET", "SACHET"}, {"CREAM", "TUBE"},
        {"OINTMENT", "TUBE"}, {"JELLY", "TUBE"}, {"INHALER", "INHALER"},
    };
    for (const auto &u : units)
        if (form.contains(QLatin1String(u.word)))
            return QString::fromLatin1(u.unit);
    // Syrups, suspensions, drops and the IV fluids come to this, and so does 100IU/ML, which names
    // no container. A misspelt word in a form lands here too, without an error.
    return QStringLiteral("BOT");
}

// Cost and cash prices as the pharmacy sets them, to the centavo.
double centavos(double amount)
{
    // Scales to hundredths, rounds to a whole number and scales back. For 4.5 / 1.3 that is
    // 3.4615, then 346.15, then 346, then 3.46.
    return std::round(amount * 100) / 100;
}

// Owns the finished lists. The spans and references handed out point into them, so nothing may be
// added once they are built.
struct Master
{
    QList<InventoryGeneric> generics;
    QList<InventoryItem> items;
};

// Walks kGenerics and then kSupplies, so the medicines come first in items. The leading digit
// keeps the kinds of code apart: 5 for a generic, 1 for a medicine, 2 for a supply.
const Master &master()
{
    // The lambda is called on the spot, once, at the first use, even if several threads arrive
    // together. Filling a local there lets the finished master be const.
    static const Master m = [] {
        Master out;
        for (const Generic &g : kGenerics) {
            // Padded with zeros to three digits, so 7 becomes 007 and 114 stays 114. Codes of one
            // kind then have the same length and sort by number.
            const QString number = QStringLiteral("%1").arg(g.number, 3, 10, QLatin1Char('0'));
            const QString genericCode = u'5' + number;
            const QString genericName = QString::fromLatin1(g.name);
            out.generics.append({genericCode, genericName, QString::fromLatin1(g.classification)});
            // Starts afresh for each generic and is raised before use, so the first product gets
            // 1.
            int place = 0;
            for (const Product &p : g.products) {
                const QString form = QString::fromLatin1(p.form);
                // PARACETAMOL 500MG TAB at 4.5 gets code 10011 (1, 001, 1), unit TAB and generic
                // code 5001, then the prices 3.46, 4.5 and 4.05. The written price goes in
                // unrounded between the two derived ones. Values meet fields by position, so their
                // order must follow InventoryItem.
                out.items.append({u'1' + number + QString::number(++place),
                                  p.ownName ? QString::fromLatin1(p.ownName) : genericName + u' ' + form, unitOf(form),
                                  'M', genericCode, centavos(p.price / 1.3), p.price, centavos(p.price * 0.9), p.active});
            }
        }
        // Runs through the supplies without a restart and counts inactive ones too. In four digits
        // after the 2, the first supply is 20001 and NASAL CANNULA, ADULT, the fourteenth, is
        // 20014.
        int place = 0;
        // A supply gets S and an empty generic code where a medicine has M and its generic's code.
        // Its prices follow the same rule: IV CANNULA G18 at 85 gets 65.38, 85 and 76.5.
        for (const Supply &s : kSupplies)
            out.items.append({QStringLiteral("2%1").arg(++place, 4, 10, QLatin1Char('0')), QString::fromLatin1(s.name),
                              QString::fromLatin1(s.unit), 'S', QString(), centavos(s.price / 1.3), s.price,
                              centavos(s.price * 0.9), s.active});
        return out;
    }();
    return m;
}

} // namespace

// Needs nothing from master, so asking for the classifications does not build the items.
std::span<const InventoryClassification> inventoryClassifications()
{
    return kClassifications;
}

std::span<const InventoryGeneric> inventoryGenerics()
{
    // Held by reference because the span must point into master's own list, not into a local that
    // ends with this call.
    const QList<InventoryGeneric> &g = master().generics;
    // QList counts in a signed type and the span in an unsigned one, hence the conversion.
    return {g.constData(), size_t(g.size())};
}

std::span<const InventoryItem> inventoryItems()
{
    const QList<InventoryItem> &i = master().items;
    return {i.constData(), size_t(i.size())};
}

// Goes through the items from the front and returns the first with exactly that name. Exactness
// matters for INSULIN REGULAR 100IU/ML, which is also the beginning of the cartridge's name. An
// inactive item is found like an active one, so a caller that cares must look at its flag.
const InventoryItem &inventoryItemNamed(const QString &name)
{
    for (const InventoryItem &item : inventoryItems())
        if (item.name == name)
            return item;
    // A reference has no empty value to return, so a missing name has to end in an exception. It
    // stops fromMaster at the first name the master lacks.
    throw std::invalid_argument("the item master holds no " + name.toStdString());
}

} // namespace hospitaldb
