/*
 * Builds the YES/NO prompt and turns the way it is closed into one boolean. The constructor lays
 * out the window from the measured message text, so label, buttons and window size follow from one
 * another in that order. A button click writes the answer through the reference and then unloads
 * the form; the unload step supplies False when no button was pressed. The caller reads its own
 * variable after the window has closed.
 */
#include "frmmessage.h"

#include "platform/forms/colors.h"
#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

// The blanks make the label wrap the three sentences onto three lines.
const QString frmMessage::kMessageText = QStringLiteral("  The request entered were not yet sent to the departments!")
                                         + QString(22, u' ') + QStringLiteral("Press Yes Button to send the request now")
                                         + QString(34, u' ') + QStringLiteral("Press No Button to cancel the request.");

frmMessage::frmMessage(bool &sendRequestsNow, QWidget *parent)
    : Form(parent), m_answer(sendRequestsNow)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("IMPORTANT MESSAGE"));
    // A fixed dialog frame: no minimise or maximise button, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, forms::bgrColor(0x0080FFFF));
    setPalette(palette);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    forms::placeTwips(Image1, 180, 240, 720, 720);

    lblMessage = new QLabel(kMessageText, this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    QFont messageFont(QStringLiteral("MS Sans Serif"));
    messageFont.setPointSize(12);
    messageFont.setBold(true);
    lblMessage->setFont(messageFont);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As wide as the longest sentence: the blanks after the first two then
    // push the next sentence onto a line of its own.
    const QFontMetrics metrics(messageFont);
    // Splitting at runs of two or more blanks gives the three sentences; the leading blanks give
    // an empty part, which is skipped. Each is measured with two blanks in front, as the first one
    // is drawn.
    int width = 0;
    for (const QString &sentence : kMessageText.split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts))
        width = qMax(width, metrics.horizontalAdvance(QStringLiteral("  ") + sentence));
    width += metrics.horizontalAdvance(QStringLiteral("  "));
    // Needs the font and word wrap set above, since the height depends on how the text breaks at
    // this width.
    const int height = lblMessage->heightForWidth(width);
    lblMessage->setGeometry(forms::twipsToPixels(1020), forms::twipsToPixels(180), width, height);

    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSize(12);
    buttonFont.setBold(true);
    const char *const captions[] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        button->setFont(buttonFont);
        // Centres the pair under the label: two buttons of 1380 twips with 180 between them span
        // 2940, so the first starts 1470 left of the centre and the second 1560 further on.
        button->setGeometry(lblMessage->geometry().center().x() - forms::twipsToPixels(1470) + i * forms::twipsToPixels(1560),
                            lblMessage->geometry().bottom() + forms::twipsToPixels(300), forms::twipsToPixels(1380),
                            forms::twipsToPixels(495));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = button;
    }
    cmdOption[0]->setDefault(true);
    setFixedSize(lblMessage->geometry().right() + forms::twipsToPixels(240),
                 cmdOption[0]->geometry().bottom() + forms::twipsToPixels(240));
}

void frmMessage::cmdOption_Click(int index)
{
    m_answer = index == 0;
    // Set before the unload, which would otherwise overwrite a YES with False.
    m_answered = true;
    unloadForm();
}

void frmMessage::unload()
{
    if (!m_answered)
        m_answer = false;
}

void frmMessage::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
