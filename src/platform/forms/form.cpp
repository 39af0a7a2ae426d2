#include "form.h"

#include "formsregistry.h"
#include "keys.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    // Enter on buttons and Esc in dialogs work alike in every window.
    forms::installKeyRules();
}

Form::~Form() = default;

void Form::unloadForm()
{
    if (m_registry)
        m_registry->unload(this);
    else
        runUnload(false);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads, as it does every window of the program.
    event->accept();
    if (!m_unloading)
        unloadForm();
}

void Form::runUnload(bool destroy)
{
    if (m_unloading)
        return;
    m_unloading = true;
    try {
        unload();
    } catch (const std::exception &e) {
        qWarning("Unloading %s failed: %s", qPrintable(objectName()), e.what());
    } catch (...) {
        qWarning("Unloading %s failed", qPrintable(objectName()));
    }
    QWidget *outer = this;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        outer = sub;
    outer->hide();
    if (destroy) {
        m_registry = nullptr;
        outer->deleteLater();
    } else {
        m_unloading = false;
    }
}
