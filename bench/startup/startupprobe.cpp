// Loaded into the real workstation program with LD_PRELOAD by the start-up
// benchmark, and into nothing else. It writes a line to the file named by
// KESTROVA_PROBE_OUT at each step of the start-up it sees:
// "<step> <monotonic clock, ns> <process CPU time, ns>". It signs in with
// KESTROVA_PROBE_USER and KESTROVA_PROBE_PASSWORD (the demo's) once the
// login window has painted, as a nurse would after reading it.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

qint64 clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void note(const char *step)
{
    static FILE *out = std::fopen(qgetenv("KESTROVA_PROBE_OUT").constData(), "a");
    if (!out)
        return;
    std::fprintf(out, "%s %lld %lld\n", step, static_cast<long long>(clockNs(CLOCK_MONOTONIC)),
                 static_cast<long long>(clockNs(CLOCK_PROCESS_CPUTIME_ID)));
    std::fflush(out);
}

class Probe : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Hide)
            return false;
        if (type == QEvent::Paint && !m_login && qobject_cast<QDialog *>(object)
            && object->findChild<QLineEdit *>(QStringLiteral("txtUserID"))) {
            m_login = true;
            note("login-painted");
            QTimer::singleShot(0, object, [dialog = static_cast<QWidget *>(object)] { signIn(dialog); });
        } else if (type == QEvent::Show && !m_main && object->objectName() == u"mdiDRMenu") {
            m_main = true;
            note("main-shown");
        } else if (object->objectName() == u"frmSplash" && (type == QEvent::Show || type == QEvent::Hide)) {
            note(type == QEvent::Show ? "splash-shown" : "splash-hidden");
        } else if (type == QEvent::Paint && !m_list && object->parent()
                   && object->parent()->objectName() == u"mshflexList") {
            m_list = true;
            note("list-painted");
        }
        return false;
    }

private:
    static void signIn(QWidget *dialog)
    {
        auto *user = dialog->findChild<QLineEdit *>(QStringLiteral("txtUserID"));
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("cmdOK"));
        if (!user || !password || !ok)
            return;
        user->setText(QString::fromLocal8Bit(qgetenv("KESTROVA_PROBE_USER")));
        password->setText(QString::fromLocal8Bit(qgetenv("KESTROVA_PROBE_PASSWORD")));
        note("ok");
        ok->click();
    }

    bool m_login = false, m_main = false, m_list = false;
};

void install()
{
    note("application");
    QCoreApplication::instance()->installEventFilter(new Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
