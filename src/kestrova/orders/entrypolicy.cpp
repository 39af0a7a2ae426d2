// The eight entry windows as four families: each family builds its columns
// and settings once, and each window changes only what sets it apart from
// its siblings.
#include "entrypolicy.h"

namespace {

using Role = ColumnRole;

// The number is captured by value, so the rule stays valid after this function returns. The grid's
// widths are ignored.
WidthRule fixed(int twips)
{
    return [twips](const ColumnWidths &) { return twips; };
}

// What is not set here keeps the defaults of EntryColumn: no length limit, any character, not
// skipped, not required, visible.
EntryColumn column(Role role, WidthRule width)
{
    EntryColumn c;
    c.role = role;
    c.width = std::move(width);
    return c;
}

// Role and flag are separate settings and both are needed: the role says that the column is not
// edited, the flag that it is not shown.
EntryColumn hiddenColumn(int twips = 1)
{
    EntryColumn c = column(Role::Hidden_Column, fixed(twips));
    c.hidden = true;
    return c;
}

// Filled during start-up, so a policy must not be built from a static initialiser in another
// source file, which might run before this list exists.
const QList<EditorKey> kAllKeys{EditorKey::Enter, EditorKey::End,   EditorKey::Home, EditorKey::Left,
                                EditorKey::Up,    EditorKey::Right, EditorKey::Down};

// --- request family: frmRequest ---------------------------------------------

int thirteenth(const ColumnWidths &w)
{
    // Rounds to the nearest twip: a grid of 10000 gives 769.23 and so 769, one of 10005 gives
    // 769.62 and so 770.
    return int(double(w.gridWidth()) / 13.0 + 0.5);
}

EntryPolicy requestFamily()
{
    // The format string parts its captions with "|", and "<" aligns a column to the left. It names
    // columns 0 to 7; the four added after the loop below have no caption.
    EntryPolicy p;
    p.formatString = QStringLiteral(
        " |<CODE|<DESCRIPTION                                      |<QTY|<AMOUNT|<SECTION|STAT|<REMARKS");

    EntryColumn rowNumber = column(Role::RowNumber_Column, fixed(1));
    rowNumber.hidden = true;

    EntryColumn code = column(Role::Code_Column, thirteenth);
    code.maxLength = 4;
    code.required = true;
    code.prompt = QStringLiteral(
        "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key");

    // Skipped by the editor yet required, so a row becomes complete only when a lookup has written
    // the description. The quantity and the hidden amount follow the same rule.
    EntryColumn description = column(Role::Filled_Column, fixed(4001));
    description.maxLength = 45;
    description.exempt = true;
    description.required = true;

    EntryColumn quantity = column(Role::Filled_Column, thirteenth);
    quantity.maxLength = 1;
    quantity.exempt = true;
    quantity.numeric = true;
    quantity.required = true;

    EntryColumn amount = column(Role::Hidden_Column, fixed(1));
    amount.maxLength = 6;
    amount.exempt = true;
    amount.required = true;
    amount.hidden = true;

    // For a grid 13000 twips wide a thirteenth is 1000, which makes this column 1200 and the
    // remarks column 3650.
    EntryColumn section = column(Role::Filled_Column, [](const ColumnWidths &w) { return thirteenth(w) + 200; });
    section.maxLength = 3;
    section.exempt = true;

    EntryColumn stat = column(Role::Text_Column, thirteenth);
    stat.maxLength = 1;
    stat.prompt = QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine");

    EntryColumn remarks = column(Role::Text_Column, [](const ColumnWidths &w) { return thirteenth(w) + 2650; });
    remarks.maxLength = 100;
    remarks.prompt = QStringLiteral("Type additional Remarks.....");

    // The order of this list gives the column numbers. The settings below refer to columns by
    // number, so inserting or moving one means changing them as well.
    p.columns = {rowNumber, code, description, quantity, amount, section, stat, remarks};
    for (int c = 8; c <= 11; ++c)
        p.columns.append(hiddenColumn(0)); // specimen, transplant, dialysis, AM pick-up

    p.addRowLimitOnLeave = 7;
    p.addRowLimitOnEnter = 8;
    // Column 7 is the remarks column, the last one with a caption. The hidden columns 8 to 11 lie
    // beyond both limits.
    p.lastEditCol = 7;
    p.lastDataCol = 7;
    p.refreshKeys = kAllKeys;
    p.reloadSelectsAll = true;
    p.promptRule = PromptRule::OnPlacingEditable;
    p.editorHeight = EditorHeight::MeasuredAtSetUp;
    p.f3DeletesRow = true;
    p.rowNumbers = {.firstRowBlank = true, .leadingBlank = false};
    p.duplicateColumns = {1};
    p.keyErrorText = QStringLiteral("Error While Selecting Examination  ");
    return p;
}

// --- pharmacy family: frmCSREntry, frmPHEntry, frmTranscription --------------

int quantityWidth(const ColumnWidths &w)
{
    // Integer division drops the remainder, unlike thirteenth: a grid of 10000 gives 909.
    return w.gridWidth() / 11;
}

int rowNumberWidth(const ColumnWidths &w)
{
    // Built on the width of column 3's caption, even where that column ends up hidden, so
    // rewording that caption resizes column 0 and the columns derived from it. A caption of 900
    // gives 350; in the pharmacy layout the code column is then 850 and the description 3400.
    return w.captionWidth3() / 3 + 50;
}

EntryPolicy pharmacyFamily()
{
    EntryPolicy p;
    // The closing "|" adds an empty eighth caption for column 7. Column 8, the unit price, has
    // none.
    p.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");

    EntryColumn rowNumber = column(Role::RowNumber_Column, rowNumberWidth);

    EntryColumn code = column(Role::Code_Column, [](const ColumnWidths &w) { return w.column(0) + 500; });
    code.maxLength = 5;
    code.required = true;
    code.prompt = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");

    // Typed into only until the window's first code lookup.
    EntryColumn description = column(Role::Text_Column, [](const ColumnWidths &w) { return 4 * w.column(1); });
    description.maxLength = 35;

    // Hidden and skipped here, yet it has a length and a prompt: frmTranscription opens the column
    // for typing and relies on both. It is required unless a window says otherwise, as frmCSREntry
    // does.
    EntryColumn dosage = column(Role::Hidden_Column, fixed(1));
    dosage.maxLength = 8;
    dosage.exempt = true;
    dosage.required = true;
    dosage.hidden = true;
    dosage.prompt = QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>....");

    EntryColumn quantity = column(Role::Quantity_Column, quantityWidth);
    // Three characters are just enough for a fraction such as "1/2", whose slash the numeric
    // filter lets through.
    quantity.maxLength = 3;
    quantity.numeric = true;
    quantity.required = true;
    quantity.prompt = QStringLiteral("Type Quantity to request then Press <Enter>....");

    EntryColumn amount = column(Role::Amount_Column, [](const ColumnWidths &w) { return w.column(4); });
    amount.maxLength = 3;
    amount.numeric = true;
    amount.exempt = true;
    amount.required = true;

    // In a grid of 11000 the quantity and amount columns are 1000 each, and this one is 2500.
    EntryColumn remarks = column(Role::Text_Column, [](const ColumnWidths &w) { return 2 * w.column(4) + 500; });
    remarks.maxLength = 30;
    remarks.prompt = QStringLiteral("Type Addition Remarks and then Press <Enter>....");

    p.columns = {rowNumber, code, description, dosage, quantity, amount, remarks,
                 hiddenColumn(),  // generic flag
                 hiddenColumn()}; // unit price

    p.addRowLimitOnLeave = 7;
    p.addRowLimitOnEnter = 7;
    p.lastEditCol = 6;
    p.lastDataCol = 6;
    p.refreshKeys = kAllKeys;
    p.reloadSelectsAll = false;
    p.promptRule = PromptRule::OnTextChange;
    p.editorHeight = EditorHeight::MeasuredAtSetUp;
    p.f3DeletesRow = true;
    p.rowNumbers = {.firstRowBlank = false, .leadingBlank = true};
    p.duplicateColumns = {1};
    // Column 2 is the description: open for typing at first, skipped once a code has been looked
    // up.
    p.exemptAfterFirstCode = 2;
    // Column numbers, not values. The unit price sits in the last hidden column, so a window that
    // drops or adds a column must correct this, as frmCSREntry does.
    p.pricing = {.quantity = 4, .unitPrice = 8, .amount = 5};
    p.quantityRefusal = QStringLiteral("Quantity should be greater than zero!");
    p.keyErrorText = QStringLiteral("Error While Selecting Medicine  ");
    return p;
}

// --- charge and assessment families -----------------------------------------

EntryPolicy chargeLayout(int columnCount)
{
    // Shared by the charge and assessment families. It leaves refreshKeys and keyErrorText unset,
    // so each family has to supply its own.
    EntryPolicy p;
    p.formatString =
        QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

    EntryColumn rowNumber = column(Role::RowNumber_Column, rowNumberWidth);

    // Twice column 0 less 300, so column 0 must be wider than 150 twips or nothing is left. A
    // caption width of 900 for column 3 gives 350 for column 0 and 400 here.
    EntryColumn department = column(Role::Department_Column, [](const ColumnWidths &w) { return 2 * w.column(0) - 300; });
    department.maxLength = 3;
    department.required = true;
    department.prompt = QStringLiteral("Type the Charging Code..(See Department Codes for the list)");

    EntryColumn code = column(Role::Code_Column, [](const ColumnWidths &w) { return 2 * w.column(0) - 300; });
    code.maxLength = 8;
    code.required = true;
    code.prompt = QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key");

    EntryColumn description = column(Role::Filled_Column, [](const ColumnWidths &w) { return 4 * w.column(4); });
    description.maxLength = 35;
    description.exempt = true;

    EntryColumn quantity = column(Role::Quantity_Column, fixed(1000));
    quantity.numeric = true;
    quantity.required = true;
    quantity.prompt = QStringLiteral("Type how many quantity to charge...");

    EntryColumn unitPrice = column(Role::UnitPrice_Column, fixed(1000));
    unitPrice.exempt = true;

    EntryColumn amount = column(Role::Amount_Column, fixed(1000));
    amount.exempt = true;
    amount.prompt = QStringLiteral("Type the total amount to charge.....");

    p.columns = {rowNumber, department, code, description, quantity, unitPrice, amount};
    // Pads with hidden columns up to the count asked for: 11 adds columns 7 to 10, and 9 adds 7
    // and 8. A count below seven removes nothing.
    while (p.columnCount() < columnCount)
        p.columns.append(hiddenColumn());

    p.addRowLimitOnLeave = 8;
    p.addRowLimitOnEnter = 8;
    // Editing ends at the quantity, while the row's data runs on to the amount, because unit price
    // and amount are skipped unless a family opens them.
    p.lastEditCol = 4;
    p.lastDataCol = 6;
    p.reloadSelectsAll = true;
    p.promptRule = PromptRule::OnPlacingAny;
    p.editorHeight = EditorHeight::MeasuredAtEveryPlacement;
    p.f3DeletesRow = false;
    p.rowNumbers = {.firstRowBlank = false, .leadingBlank = true};
    // Names the department along with the code, where the other layouts name the code alone.
    p.duplicateColumns = {1, 2};
    p.pricing = {.quantity = 4, .unitPrice = 5, .amount = 6};
    p.quantityRefusal = QStringLiteral("Quantity should be greater than Zero!");
    return p;
}

EntryPolicy chargeFamily()
{
    EntryPolicy p = chargeLayout(11); // 7 location, 8 AR code, 9 OR section, 10 looked-up price
    p.refreshKeys = {EditorKey::Enter, EditorKey::Home, EditorKey::End};
    p.keyErrorText = QStringLiteral("Error While Posting Charges");
    return p;
}

EntryPolicy assessmentFamily(int columnCount, QList<int> doctorFeeExempt)
{
    EntryPolicy p = chargeLayout(columnCount); // 7 location, 8 AR code
    // Unit price and amount must be filled here, which the charge family does not ask for.
    for (int c : {5, 6})
        p.columns[c].required = true;
    p.refreshKeys = {EditorKey::Enter, EditorKey::Left, EditorKey::Up, EditorKey::Right, EditorKey::Down};
    // For ordinary departments the editor skips description, unit price and amount. Under MD the
    // window's own list applies and editing reaches column 5, so the unit price can be typed.
    p.departmentExemptions = DepartmentExemptions{.doctorFeeCode = QStringLiteral("MD"),
                                                  .ordinary = {3, 5, 6},
                                                  .doctorFee = std::move(doctorFeeExempt),
                                                  .doctorFeeLastEditCol = 5};
    // Set only in this family, where a typed unit price can turn out to be zero.
    p.unitPriceRefusal = QStringLiteral("Unit Price should be greater than Zero!");
    p.keyErrorText = QStringLiteral("Error While Entering Assessment");
    return p;
}

} // namespace

namespace EntryPolicies {

EntryPolicy frmRequest()
{
    return requestFamily();
}

EntryPolicy frmCSREntry()
{
    EntryPolicy p = pharmacyFamily();
    p.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ");
    // Dropping the last column turns the former generic-flag column into the unit price. The
    // pricing setting below has to move from 8 to 7 with it, or it would point past the end of the
    // list.
    p.columns.removeLast(); // 8 columns: column 7 holds the unit price
    p.columns[2].role = ColumnRole::Filled_Column;
    p.columns[2].exempt = true;
    p.columns[3].required = false;
    p.columns[6].width = [](const ColumnWidths &w) { return 4 * w.column(4) - 200; };
    // The description is skipped from set-up on in this window, so there is nothing left to switch
    // off after the first code.
    p.exemptAfterFirstCode.reset();
    p.pricing.unitPrice = 7;
    p.rowNumbers.renumberedByEveryDelete = true;
    p.keyErrorText = QStringLiteral("Error While Selecting Supply  ");
    return p;
}

EntryPolicy frmPHEntry()
{
    EntryPolicy p = pharmacyFamily();
    p.rowNumbers.renumberedByEveryDelete = true;
    return p;
}

EntryPolicy frmTranscription()
{
    EntryPolicy p = pharmacyFamily();
    // References into the list stay good only while no column is added or removed, so any such
    // change belongs after the last use of dosage and amount.
    EntryColumn &dosage = p.columns[3];
    // This gives the window two lookup columns, the item code and the dosage. The dosage stays
    // required, as the family set it.
    dosage.role = ColumnRole::Code_Column;
    dosage.width = [](const ColumnWidths &w) { return w.column(0) + 500; };
    dosage.exempt = false;
    dosage.hidden = false;

    EntryColumn &amount = p.columns[5];
    // Out of sight but still required and still the target of the pricing, so a row without an
    // amount is not complete.
    amount.role = ColumnRole::Hidden_Column;
    amount.width = fixed(1);
    amount.hidden = true;

    p.f3DeletesRow = false; // the window does not preview keys
    p.rowNumbers.renumberedByEveryDelete = true;
    p.rowNumbers.renumberedOnNo = true;
    p.quantityKeptAsTyped = true; // the pharmacy reads "1/2" as half a tablet
    return p;
}

EntryPolicy frmCharge()
{
    return chargeFamily();
}

EntryPolicy frmRecievable()
{
    EntryPolicy p = chargeFamily();
    // Differs from frmCharge only in adding Up and Down to these keys.
    p.refreshKeys = {EditorKey::Enter, EditorKey::Home, EditorKey::End, EditorKey::Up, EditorKey::Down};
    return p;
}

EntryPolicy frmCashAssessment()
{
    EntryPolicy p = assessmentFamily(10, {3, 6});
    p.columns.last().hidden = false; // column 9: the grid's default width, never used
    // An empty rule cannot be called: std::function would throw, so whoever reads the widths must
    // test for it first.
    p.columns.last().width = nullptr;
    return p;
}

EntryPolicy frmAssessmentEntry()
{
    // Only the description is skipped under MD, so the amount is open as well, whereas
    // frmCashAssessment skips it.
    EntryPolicy p = assessmentFamily(9, {3});
    // With quantity 2 and unit price 150 the priced amount is 300: 350 may be entered, 250 may
    // not.
    p.amountEntry = AmountEntry::NotBelowPricedAmount;
    return p;
}

} // namespace EntryPolicies
