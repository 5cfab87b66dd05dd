#include "appearance.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <clocale>

namespace {

// The style the windows are drawn with, with one change: a list (a combo box
// that is not editable) gives its text the room up to its arrow. Fusion leaves
// the text of a 40 px unit list 13 px, beside an arrow area of 19 px with its
// glyph, 8 px wide, in the middle; the pages' units need up to 17 px ("mΩ",
// "MΩ", "mV" at the pages' font) and were cut ("KΩ" read "KC").
// The text's field now ends a pixel short of the glyph's box (the text keeps a
// pixel of its own inside it); the list's size and place, its frame and its
// arrow stay as they were.
class ListTextRoom : public QProxyStyle
{
public:
    explicit ListTextRoom(QStyle *base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || part != SC_ComboBoxEditField || !list || list->editable)
            return rect;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        // the glyph's box: 8 px at 96 dpi, no larger than its area, in its middle
        const int dpi = widget ? widget->logicalDpiX() : 96;
        const int glyph = qMin(qMin(arrow.width(), arrow.height()), 8 * dpi / 96);
        const int margin = (arrow.width() - glyph) / 2;
        if (arrow.left() > rect.right())
            rect.setRight(qMax(rect.right(), arrow.left() + margin - 2));
        else if (arrow.right() < rect.left())
            rect.setLeft(qMin(rect.left(), arrow.right() - margin + 2));
        return rect;
    }
};

} // namespace

void setupApplication(QApplication &app)
{
    // The application object switches the C library to the user's locale; the
    // reports print numbers with "%lf", which must always show a ".".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // The pages place many inputs at fixed pixel positions over their pictures;
    // they are laid out for a compact 8-point sans-serif dialog font.
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);

    // The proxy takes the style the application chose (the platform's, or one
    // named with -style) as its base.
    if (!dynamic_cast<ListTextRoom *>(app.style()))
        app.setStyle(new ListTextRoom(app.style()));
}
