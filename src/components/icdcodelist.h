// The diagnosis-code component's own pick list: the ICD-10 codes of the
// hospital's code file, narrowed as the user types a code or words of the
// description. Select (or a double-click, or Enter on a line) picks the
// current line; Close picks nothing.
#pragma once

#include "platform/forms/form.h"

class Connection;
class FlexGrid;
class QPushButton;
class TextBox;

class frmICDCodeList : public Form
{
    Q_OBJECT
public:
    explicit frmICDCodeList(Connection &connection, QWidget *parent = nullptr);

    TextBox *txtSearch = nullptr;
    FlexGrid *grdCodes = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;

    // Lists the codes whose code begins with the text or whose description
    // holds it.
    void Search(const QString &text);

    bool picked() const { return m_picked; }
    const QString &code() const { return m_code; }
    const QString &description() const { return m_description; }

private:
    void pick();

    Connection &m_connection;
    bool m_picked = false;
    QString m_code;
    QString m_description;
};
