// The pages' pictures and long texts wait until their page is first shown, so
// that the start does not decode what nobody looks at. Checked on the real
// window: what waits at start, that each page shows exactly its picture once
// brought to the front (or painted without being shown, as a printed page),
// that a picture or text the program sets first is never replaced, and that
// every layout is measured with the picture's size from the start.

#include <QtTest>

#include <QImageReader>
#include <QLabel>
#include <QTextBrowser>
#include <QTextEdit>

#include "bringtofront.h"
#include "deferredcontent.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QList<QLabel *> waitingLabels()
{
    QList<QLabel *> labels;
    for (QLabel *label : window().findChildren<QLabel *>())
        if (!DeferredContent::pending(label).isEmpty())
            labels << label;
    return labels;
}

} // namespace

class DeferredContentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startDecodesOnlyTheShownPage();
    void everyPictureOnceItsPageIsShown();
    void paintedWithoutBeingShown();
    void programPictureStays();
    void textsWaitForTheirPage();
};

void DeferredContentTest::initTestCase()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void DeferredContentTest::startDecodesOnlyTheShownPage()
{
    // Some fifty schematics on pages not shown at start wait; each holds a
    // blank of its picture's size, so its page was measured as with the picture.
    const QList<QLabel *> waiting = waitingLabels();
    QVERIFY2(waiting.size() >= 40, qPrintable(QString::number(waiting.size())));
    for (QLabel *label : waiting) {
        QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));
        const QString path = DeferredContent::pending(label);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QImageReader(path).size());
    }
    // The page shown at start has its pictures.
    int shown = 0;
    for (QLabel *label : window().findChildren<QLabel *>()) {
        if (!label->isVisible() || label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        QVERIFY2(DeferredContent::pending(label).isEmpty(), qPrintable(label->objectName()));
        ++shown;
    }
    QVERIFY(shown > 0);
}

void DeferredContentTest::everyPictureOnceItsPageIsShown()
{
    const QList<QLabel *> waiting = waitingLabels();
    QVERIFY(!waiting.isEmpty());
    for (QLabel *label : waiting) {
        const QString path = DeferredContent::pending(label);
        if (path.isEmpty())
            continue; // shown already with an earlier label's page
        const QSize blank = label->pixmap(Qt::ReturnByValue).size();
        bringToFront(label);
        QTRY_VERIFY2(label->isVisible(), qPrintable(label->objectName()));
        QVERIFY2(DeferredContent::pending(label).isEmpty(), qPrintable(label->objectName()));
        const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(picture.size(), blank);
        QVERIFY2(argb(picture) == argb(QImage(path)), qPrintable(label->objectName() + QLatin1Char(' ') + path));
    }
}

void DeferredContentTest::paintedWithoutBeingShown()
{
    // A label never shown, painted as a page printed or grabbed off screen.
    QLabel label;
    DeferredContent::setPictureLater(&label, QStringLiteral(":/Quarvel/images/ohm.png"));
    QCOMPARE(DeferredContent::pending(&label), QStringLiteral(":/Quarvel/images/ohm.png"));
    const QImage painted = argb(label.grab().toImage());
    QVERIFY(DeferredContent::pending(&label).isEmpty());
    QCOMPARE(argb(label.pixmap(Qt::ReturnByValue).toImage()), argb(QImage(QStringLiteral(":/Quarvel/images/ohm.png"))));
    QCOMPARE(painted.pixelColor(painted.width() / 2, painted.height() / 2),
             argb(QImage(QStringLiteral(":/Quarvel/images/ohm.png")))
                 .pixelColor(painted.width() / 2, painted.height() / 2));

    // A file that cannot be read leaves the label empty, as before.
    QLabel missing(QStringLiteral("text"));
    DeferredContent::setPictureLater(&missing, QStringLiteral("/nonexistent/picture.png"));
    QVERIFY(missing.pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(missing.text().isEmpty());
    QVERIFY(DeferredContent::pending(&missing).isEmpty());
}

void DeferredContentTest::programPictureStays()
{
    // A picture set while the page is hidden is the one it shows, not the one
    // the form holds for it; and a later picture waiting replaces an earlier.
    QLabel label;
    DeferredContent::setPictureLater(&label, QStringLiteral(":/Quarvel/images/ohm.png"));
    const QPixmap chosen(QStringLiteral(":/Quarvel/images/vdiv.png"));
    label.setPixmap(chosen);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.pixmap(Qt::ReturnByValue).cacheKey(), chosen.cacheKey());

    QLabel twice;
    DeferredContent::setPictureLater(&twice, QStringLiteral(":/Quarvel/images/ohm.png"));
    DeferredContent::setPictureLater(&twice, QStringLiteral(":/Quarvel/images/vdiv.png"));
    QCOMPARE(DeferredContent::pending(&twice), QStringLiteral(":/Quarvel/images/vdiv.png"));
    twice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twice));
    QCOMPARE(argb(twice.pixmap(Qt::ReturnByValue).toImage()), argb(QImage(QStringLiteral(":/Quarvel/images/vdiv.png"))));

    // A label on screen takes its picture at once; a hidden one when it appears.
    DeferredContent::setPicture(&twice, QStringLiteral(":/Quarvel/images/ohm.png"));
    QVERIFY(DeferredContent::pending(&twice).isEmpty());
    QCOMPARE(argb(twice.pixmap(Qt::ReturnByValue).toImage()), argb(QImage(QStringLiteral(":/Quarvel/images/ohm.png"))));
    twice.hide();
    DeferredContent::setPicture(&twice, QStringLiteral(":/Quarvel/images/vdiv.png"));
    QCOMPARE(DeferredContent::pending(&twice), QStringLiteral(":/Quarvel/images/vdiv.png"));
}

void DeferredContentTest::textsWaitForTheirPage()
{
    Ui_QuarvelClass &ui = window().ui;
    // The credits: empty until shown, then the form's table.
    if (!DeferredContent::pending(ui.credits).isEmpty()) {
        QVERIFY(ui.credits->document()->isEmpty());
        bringToFront(ui.credits);
        QTRY_VERIFY(ui.credits->isVisible());
    }
    QVERIFY(DeferredContent::pending(ui.credits).isEmpty());
    QVERIFY(ui.credits->toPlainText().contains(QStringLiteral("Multi-layer coil")));

    // An Encyclopedia page reads its file when first shown; the form's
    // placeholder text never replaces it.
    bringToFront(ui.encyclopediaMKSTB);
    QTRY_VERIFY(ui.encyclopediaMKSTB->isVisible());
    QVERIFY(DeferredContent::pending(ui.encyclopediaMKSTB).isEmpty());
    QVERIFY(ui.encyclopediaMKSTB->source().isValid());
    QVERIFY2(ui.encyclopediaMKSTB->toPlainText().size() > 1000,
             qPrintable(ui.encyclopediaMKSTB->toPlainText().left(200)));
}

QTEST_MAIN(DeferredContentTest)
#include "tst_deferredcontent.moc"
