// The patient's chart, as far as it is built yet: the header boxes that carry
// the current patient's hospital and admission numbers for the whole system,
// and the strip of the chart's eight tabs. Its openers write txtPno and
// txtId (which loads the chart on first touch), choose the tab and show it.
#pragma once

#include "platform/forms/form.h"

class Label;
class TabStrip;
class TextBox;
class Workstation;

class frmFinal : public Form
{
    Q_OBJECT

public:
    explicit frmFinal(Workstation &ws, QWidget *parent = nullptr);

    TextBox *txtPno; // hospital number
    TextBox *txtId;  // admission number; an out-patient's registration ends in "B"
    TabStrip *tabSSTab1;

private:
    Workstation &m_ws;
};
