#include "frmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

static void initArt() { Q_INIT_RESOURCE(shellart); }

frmSplash::frmSplash() : Form(nullptr)
{
    initArt();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    const QPixmap art(QStringLiteral(":/kestrova/splash.png"));
    imgTitle->setPixmap(art);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgTitle);
    setFixedSize(art.isNull() ? QSize(520, 320) : art.size());
    tmrSplash = new QTimer(this);
    tmrSplash->setObjectName(QStringLiteral("tmrSplash"));
    connect(tmrSplash, &QTimer::timeout, this, &frmSplash::tmrSplash_Timer);
}

void frmSplash::load()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    tmrSplash->setInterval(kShowMs);
    tmrSplash->start();
}

void frmSplash::tmrSplash_Timer()
{
    tmrSplash->stop();
    unloadForm();
}
