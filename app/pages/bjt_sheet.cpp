#include "bjt_sheet.h"

#include <QAbstractSpinBox>
#include <QBrush>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QUrl>
#include <utility>

#include "helper.h"
#include "paths.h"
#include "quarvelform.h"

namespace {

// The pages of the log pane: the log text, and the live table.
constexpr int textPage = 0;
constexpr int sheetPage = 1;

QColor colourOf(SheetColour colour)
{
    switch (colour) {
    case SheetColour::Red: return QColor(Qt::red);
    case SheetColour::Blue: return QColor(Qt::blue);
    case SheetColour::DarkGreen: return QColor(Qt::darkGreen);
    case SheetColour::DarkMagenta: return QColor(Qt::darkMagenta);
    }
    return QColor(Qt::black);
}

} // namespace

void Quarvel::AmplifierSheet::show(Page page, const std::vector<SheetCaption> &captions)
{
    if (w.ui.logStackedWidget->isHidden())
        w.ui.logStackedWidget->show();
    w.ui.logStackedWidget->setCurrentIndex(sheetPage);
    QTableWidget *sheet = w.ui.logSheet;
    // A table of results to read, not a form to fill: Tab and Shift+Tab leave
    // it as they leave any input (moving from cell to cell they wrapped round
    // and never let the focus go), the arrow keys walk its cells.
    sheet->setTabKeyNavigation(false);
    sheet->clear();
    for (const SheetCaption &c : captions) {
        auto *item = new QTableWidgetItem(QString::fromStdString(c.text));
        if (c.header) {
            item->setForeground(QBrush(Qt::white, Qt::SolidPattern));
            item->setBackground(QBrush(Qt::black, Qt::SolidPattern));
            QFont font = item->font();
            font.setWeight(75);
            item->setFont(font);
        } else {
            item->setForeground(QBrush(colourOf(c.colour), Qt::SolidPattern));
            item->setTextAlignment(Qt::AlignRight);
        }
        item->setToolTip(QString::fromStdString(c.toolTip));
        sheet->setItem(c.row, 0, item);
    }
    sheet->resizeColumnToContents(0);
    sheet->resizeRowsToContents();
    // One table for every page: the rows of this page start at the top left,
    // whatever another page's table was scrolled to.
    sheet->scrollToTop();
    sheet->horizontalScrollBar()->setValue(sheet->horizontalScrollBar()->minimum());
    w.liveSheetPage = page;
    w.liveSheetNotes.clear();
    w.liveSheetHeldNotes.reset();
}

void Quarvel::AmplifierSheet::hide()
{
    w.ui.logStackedWidget->setCurrentIndex(textPage);
    w.liveSheetHeldNotes.reset();
}

bool Quarvel::AmplifierSheet::showing(Page page) const
{
    return w.liveSheetPage == page && w.ui.logStackedWidget->currentIndex() == sheetPage;
}

void Quarvel::AmplifierSheet::fill(const std::vector<SheetValue> &values, const std::vector<std::string> &notes)
{
    QStringList noteTexts;
    for (const std::string &note : notes)
        noteTexts << QString::fromStdString(note);
    const QString joined = noteTexts.join(QLatin1Char('\n'));

    QTableWidget *sheet = w.ui.logSheet;
    for (const SheetValue &v : values) {
        const QString text = QString::fromStdString(v.text);
        auto *item = new QTableWidgetItem(text);
        item->setForeground(QBrush(colourOf(v.colour), Qt::SolidPattern));
        item->setTextAlignment(Qt::AlignRight);
        const bool missing = text.trimmed() == QLatin1String("n/a");
        item->setToolTip(missing && !joined.isEmpty() ? joined : QString::fromStdString(v.toolTip));
        sheet->setItem(v.row, 1, item);
    }
    if (w.liveSheetTyping) {
        w.liveSheetHeldNotes = noteTexts;
        return;
    }
    w.liveSheetHeldNotes.reset();
    logNotes(noteTexts);
}

// Each change of the inputs refills the table; a note is logged when it first
// appears, not again while the inputs keep causing it, and the log says when
// it has stopped applying, so that no note above reads as current when it is
// not.
void Quarvel::AmplifierSheet::logNotes(const QStringList &notes)
{
    if (notes == w.liveSheetNotes)
        return;
    const QString prefix = QStringLiteral("Note: ");
    for (const QString &note : std::as_const(w.liveSheetNotes)) {
        if (!notes.contains(note)) {
            const QString what = note.startsWith(prefix) ? note.mid(prefix.size()) : note;
            w.logPrint("Note: no longer applies: %s", what.toUtf8().constData());
        }
    }
    for (const QString &note : notes)
        if (!w.liveSheetNotes.contains(note))
            w.logPrint("%s", note.toUtf8().constData());
    w.liveSheetNotes = notes;
}

void Quarvel::AmplifierSheet::typingDone()
{
    w.liveSheetTyping = false;
    if (!w.liveSheetHeldNotes)
        return;
    const QStringList notes = *std::exchange(w.liveSheetHeldNotes, std::nullopt);
    if (w.ui.logStackedWidget->currentIndex() == sheetPage)
        logNotes(notes);
}

void Quarvel::AmplifierSheet::followTyping(QWidget *pages)
{
    Quarvel *window = &w;
    for (QAbstractSpinBox *box : pages->findChildren<QAbstractSpinBox *>()) {
        // The box's own line edit: textEdited comes only with the user's keys
        // (and pastes), before the box reads the text and changes its value.
        QLineEdit *edit = box->findChild<QLineEdit *>();
        if (!edit)
            continue;
        QObject::connect(edit, &QLineEdit::textEdited, window, [window] { window->liveSheetTyping = true; });
        QObject::connect(box, &QAbstractSpinBox::editingFinished, window, [window] {
            if (window->liveSheetTyping)
                AmplifierSheet(*window).typingDone();
        });
    }
}

void Quarvel::AmplifierSheet::report(const std::vector<ReportLine> &lines)
{
    for (const ReportLine &line : lines) {
        if (line.ohm)
            w.logPrintOhm(line.text.c_str(), line.ohms);
        else
            w.logPrint("%s", line.text.c_str());
    }
}

void Quarvel::AmplifierSheet::help(const char *file)
{
    Helper helper(&w);
    // A local-file address, so that a program folder whose name holds "#" or "%"
    // still names the right page.
    const QString page = Paths::sysFile(QStringLiteral("electronics/help/") + QLatin1String(file));
    helper.showPage(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded));
    helper.exec();
}

void showEquation(QLabel *label, const char *pattern, int number)
{
    label->setPixmap(QPixmap(Paths::sysFile(QString::fromLatin1(pattern).arg(number))));
}
