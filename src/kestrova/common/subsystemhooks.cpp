/*
 * Forwards each call between subsystems to the hook registered for it and supplies the answer when
 * there is none. Openers and the discharge list then tell the user through notAvailableYet, while
 * the notice poll and the return to the patient list stay silent. The calls are const and leave
 * the registrations as they are; those change through the setters in the class.
 */
#include "subsystemhooks.h"

#include "platform/forms/dialogs.h"

void notAvailableYet(const QString &screen)
{
    Dialogs::current().message(screen + QStringLiteral(" is not available yet."), QStringLiteral("Message"),
                               Dialogs::Icon::Information);
}

namespace {

// Turns the opener's reference into a pointer, so nullptr can only mean that nothing was
// registered and the user has already been told.
QWidget *opened(const SubsystemHooks::WindowOpener &opener, const char *screen)
{
    if (opener)
        return &opener();
    notAvailableYet(QString::fromLatin1(screen));
    return nullptr;
}

} // namespace

void SubsystemHooks::openChart(const QString &hospitalNumber, const QString &admissionNumber, int tab) const
{
    if (m_openChart)
        m_openChart(hospitalNumber, admissionNumber, tab);
    else
        notAvailableYet(QStringLiteral("The patient chart"));
}

QWidget *SubsystemHooks::deliveryList() const { return opened(m_deliveryList, "The delivery list entry"); }

QWidget *SubsystemHooks::deliveryRecord() const { return opened(m_deliveryRecord, "The delivery procedures record"); }

void SubsystemHooks::openResultInquiry(const QString &caption) const
{
    // The caption becomes part of a sentence, hence the lower case: "X-Ray Result" gives "The
    // x-ray result is not available yet."
    if (m_openResultInquiry)
        m_openResultInquiry(caption);
    else
        notAvailableYet(QStringLiteral("The ") + caption.toLower());
}

void SubsystemHooks::openVerifiedResults() const
{
    if (m_openVerifiedResults)
        m_openVerifiedResults();
    else
        notAvailableYet(QStringLiteral("The list of verified results for printing"));
}

void SubsystemHooks::listDischargeNotices() const
{
    if (m_listDischargeNotices)
        m_listDischargeNotices();
    else
        notAvailableYet(QStringLiteral("The list of discharge notices"));
}

void SubsystemHooks::armNoticePoll() const
{
    // Calling an empty std::function throws, so the test is needed even where there is nothing to
    // report.
    if (m_armNoticePoll)
        m_armNoticePoll();
}

void SubsystemHooks::openReceivableUpdate() const
{
    if (m_openReceivableUpdate)
        m_openReceivableUpdate();
    else
        notAvailableYet(QStringLiteral("Receivable entry"));
}

void SubsystemHooks::openWalkInAssessment(const QString &caption, const QString &unitCode) const
{
    if (m_openWalkInAssessment)
        m_openWalkInAssessment(caption, unitCode);
    else
        notAvailableYet(QStringLiteral("Assessment entry"));
}

void SubsystemHooks::returnToPatientList() const
{
    if (m_returnToPatientList)
        m_returnToPatientList();
}

std::optional<bool> SubsystemHooks::inPatientsChosen() const
{
    // nullopt is a third answer beside true and false; a caller has to test for it before reading
    // the value.
    return m_inPatientsChosen ? m_inPatientsChosen() : std::nullopt;
}
