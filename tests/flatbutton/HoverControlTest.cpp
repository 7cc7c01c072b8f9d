/*
 * Drives a HoverControl with synthetic Qt mouse and key events and compares the signals it sends
 * with an expected sequence of text lines. EventLog turns those signals into the lines, so one
 * list comparison checks order, arguments and absence of extras together. The fixture tests share
 * the control that ControlFixture supplies and also read its picture back to see what a signal or
 * setter did to it. The store tests instead build their own window and controls and pass the
 * properties through a MemoryPropertyBag, which checks defaults, key order and loading.
 */
#include "ControlFixture.h"
#include "Texts.h"
#include "quivctl/Component.h"

#include <QSignalSpy>

using namespace quivctl;
using namespace quivctl::testing;

namespace {

// Records the events a button passes on, with their arguments, in order.
class EventLog {
public:
    // The lambdas capture this log and are connected without a context object, so they stay
    // connected as long as the control lives. No event may reach the control once its log is gone.
    explicit EventLog(HoverControl* control) {
        QObject::connect(control, &HoverControl::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(control, &HoverControl::DblClick, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(control, &HoverControl::KeyDown, [this](short& code, short& shift) {
            events << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
            code = 0; // listeners may change the arguments; the button ignores it
        });
        QObject::connect(control, &HoverControl::KeyPress,
                         [this](short& ascii) { events << QStringLiteral("KeyPress %1").arg(ascii); });
        QObject::connect(control, &HoverControl::KeyUp, [this](short& code, short& shift) {
            events << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
        });
        // The button number is overwritten after it has been logged. In the right-click test this
        // turns 2 into 1, yet the log still expects MouseUp 2 and no Click, so the change must not
        // leak back into the control.
        QObject::connect(control, &HoverControl::MouseDown, [this](short& b, short& s, float& x, float& y) {
            // Whole coordinates come out without decimals because arg() formats floating-point
            // values in the short general form: 10.0 becomes "10".
            events << QStringLiteral("MouseDown %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
            b = 1;
        });
        QObject::connect(control, &HoverControl::MouseMove, [this](short& b, short& s, float& x, float& y) {
            events << QStringLiteral("MouseMove %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
        });
        QObject::connect(control, &HoverControl::MouseUp, [this](short& b, short& s, float& x, float& y) {
            events << QStringLiteral("MouseUp %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
        });
    }
    QStringList events;
};

using HoverControlEvents = ControlFixture;

TEST_F(HoverControlEvents, AClickPassesOnDownUpClickWithWhatTheWindowSystemDelivered) {
    EventLog log(control);
    QTest::mousePress(control, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 12));
    // The release is one pixel to the right of the press, so the log shows that MouseUp carries
    // its own position, 11, and not the remembered 10.
    QTest::mouseRelease(control, Qt::LeftButton, Qt::ShiftModifier, QPoint(11, 12));
    EXPECT_EQ(log.events, (QStringList{"MouseDown 1 1 10 12", "MouseUp 1 1 11 12", "Click"}));
}

TEST_F(HoverControlEvents, RightClicksAndReleasesOutsideCompleteNoClick) {
    EventLog log(control);
    QTest::mouseClick(control, Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(10, 10));
    // The release point is off the button but the event is still sent to it. MouseUp must report x
    // as 130, unclamped, and only the Click is dropped.
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(130, 10));
    EXPECT_EQ(log.events, (QStringList{"MouseDown 2 2 10 10", "MouseUp 2 2 10 10", "MouseDown 1 0 10 10",
                                       "MouseUp 1 0 130 10"}));
}

TEST_F(HoverControlEvents, ADoubleClickPassesOnOneClickThenDblClick) {
    EventLog log(control);
    // Qt hands a widget the second press of a double-click as the double-click alone.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    // For a widget, QTest sends the double-click event alone, with no release, hence the separate
    // release below. That last MouseUp must not bring a second Click.
    QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.events,
              (QStringList{"MouseDown 1 0 5 5", "MouseUp 1 0 5 5", "Click", "DblClick", "MouseUp 1 0 5 5"}));
}

TEST_F(HoverControlEvents, KeysArePassedOnButNeverPressOrClick) {
    EventLog log(control);
    control->setFocus();
    // Taken after the focus is set, so that a change of look caused by focus alone cannot disturb
    // the comparison at the end.
    const QImage rest = OnScreen(control);
    QTest::keyClick(control, Qt::Key_A);
    QTest::keyClick(control, Qt::Key_Space);
    QTest::keyClick(control, Qt::Key_F5, Qt::ShiftModifier);
    // KeyDown and KeyUp carry a key code and KeyPress a character: A gives 65 and then 97 for the
    // small letter. F5 has no character, so no KeyPress. QTest wraps the modifier around the key,
    // which adds the Shift events with code 16; its release comes last and already reports shift
    // state 0.
    EXPECT_EQ(log.events,
              (QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 32 0", "KeyPress 32",
                           "KeyUp 32 0", "KeyDown 16 1", "KeyDown 116 1", "KeyUp 116 1", "KeyUp 16 0"}));
    EXPECT_EQ(OnScreen(control), rest);
}

TEST_F(HoverControlEvents, MovesArePassedOnBeforeHoverTracking) {
    EventLog log(control);
    // Starts as true so that the later EXPECT_FALSE also fails if the listener never ran.
    bool borderAtMove = true;
    // The screen is read while the signal is still being sent. At that moment the right border
    // must not yet have the shadow colour; it has it once the move has been handled.
    QObject::connect(control, &HoverControl::MouseMove,
                     [&] { borderAtMove = SameColour(ReadBorder(OnScreen(control)).right, Shadow()); });
    QTest::mouseMove(control, QPoint(30, 10));
    // An assertion that ends the test, because last() must not be called on an empty list.
    ASSERT_FALSE(log.events.isEmpty());
    // Only the button number and the position are compared; the shift state between them is left
    // open.
    EXPECT_TRUE(log.events.last().startsWith(QStringLiteral("MouseMove 0 ")));
    EXPECT_TRUE(log.events.last().endsWith(QStringLiteral(" 30 10")));
    EXPECT_FALSE(borderAtMove);
    EXPECT_TRUE(SameColour(ReadBorder(OnScreen(control)).right, Shadow()));
}

TEST_F(HoverControlEvents, ADisabledButtonPassesOnNothing) {
    // Disabled before the log is attached and kept so for every event below; the double-click
    // again needs its own release to cover that event too.
    control->SetEnabled(false);
    EventLog log(control);
    QTest::mouseMove(control, QPoint(30, 10));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseClick(control, Qt::RightButton, {}, QPoint(30, 10));
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A);
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(control->Enabled());
}

TEST_F(HoverControlEvents, EverySetterStoresTellsTheWindowAndRepaintsAtOnce) {
    QSignalSpy changed(control, &HoverControl::PropertyChanged);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QFont bold = CaptionFont();
    bold.setBold(true);
    // Colours hold red in the lowest byte: 0x00112233 is red 0x33, green 0x22, blue 0x11, the
    // reverse of the order QColor takes.
    control->SetBackColor(0x00112233);
    // Repainted at once: no event processing between the setter and the screen.
    EXPECT_EQ(control->grab().toImage().pixel(50, 1), QColor(0x33, 0x22, 0x11).rgb());
    control->SetForeColor(0x00FFFFFF);
    // The setters after this one run on a disabled control and must still store and report their
    // values.
    control->SetEnabled(false);
    control->SetFont(bold);
    control->SetImage(picture);
    control->SetSingleLine(false);
    control->SetCaption(QStringLiteral("Done"));
    QStringList names;
    for (const QList<QVariant>& call : changed)
        names << call.at(0).toString();
    // One name for each setter call, in call order: a setter that signalled twice or not at all
    // would shift the list.
    EXPECT_EQ(names,
              (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "Image", "SingleLine", "Caption"}));
    EXPECT_EQ(control->BackColor(), 0x00112233u);
    EXPECT_EQ(control->ForeColor(), 0x00FFFFFFu);
    EXPECT_FALSE(control->Enabled());
    EXPECT_TRUE(control->Font().bold());
    EXPECT_EQ(control->Image(), picture);
    EXPECT_FALSE(control->SingleLine());
    EXPECT_EQ(control->Caption(), QStringLiteral("Done"));
}

TEST(HoverControlStore, ANewInstanceHasTheInitialValues) {
    QWidget window;
    // A family and size set on the window alone, so that the font comparison below shows the
    // initial font comes from the parent.
    QFont windowFont(QStringLiteral("Liberation Serif"));
    windowFont.setPointSize(11);
    window.setFont(windowFont);
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. In
    // the reverse order the window would delete an object on the stack.
    HoverControl control(&window);
    control.InitProperties();
    EXPECT_EQ(control.Caption(), QStringLiteral("Quiverly"));
    EXPECT_TRUE(control.Image().isNull());
    EXPECT_TRUE(control.SingleLine());
    EXPECT_TRUE(control.Enabled());
    // The high bit marks an index into the system colours instead of a mixed colour: 0x0F is index
    // 15, and 0x12 below is index 18.
    EXPECT_EQ(control.BackColor(), 0x8000000Fu);
    EXPECT_EQ(control.ForeColor(), 0x80000012u);
    EXPECT_EQ(control.Font(), windowFont);
    MemoryPropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_TRUE(bag.Keys().isEmpty()); // everything at its default
}

TEST(HoverControlStore, AllSevenPropertiesRoundTripInOrder) {
    QWidget window;
    HoverControl original(&window);
    original.InitProperties();
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(13);
    // Values that differ from the defaults, since a property at its default is not written and
    // would be absent from the key list.
    original.SetCaption(QStringLiteral("Help"));
    original.SetSingleLine(false);
    original.SetImage(picture);
    original.SetFont(font);
    original.SetEnabled(false);
    original.SetForeColor(0x00FFFFFF);
    original.SetBackColor(0x00404040);

    MemoryPropertyBag bag;
    original.WriteProperties(bag);
    // The keys are listed in lower case and in the order of writing, which starts with the back
    // colour although the caption was set first.
    EXPECT_EQ(bag.Keys(),
              (QStringList{"backcolor", "forecolor", "enabled", "font", "image", "singleline", "caption"}));

    // InitProperties is not called here: ReadProperties alone has to bring a new control to its
    // full state.
    HoverControl loaded(&window);
    QSignalSpy changed(&loaded, &HoverControl::PropertyChanged);
    loaded.ReadProperties(bag);
    EXPECT_EQ(changed.count(), 0); // loading is no change
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Help"));
    EXPECT_FALSE(loaded.SingleLine());
    EXPECT_EQ(loaded.Image(), picture);
    EXPECT_EQ(loaded.Font(), font);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.ForeColor(), 0x00FFFFFFu);
    EXPECT_EQ(loaded.BackColor(), 0x00404040u);
}

TEST(HoverControlStore, ALayoutWithTheApplicationsFourKeysGetsDefaultsForTheRest) {
    QWidget window;
    MemoryPropertyBag bag;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    bag.WriteProperty(QStringLiteral("caption"), QStringLiteral("Login"), QVariant());
    // The keys are deliberately spelled in different cases, as the control has to find them
    // whatever their case.
    bag.WriteProperty(QStringLiteral("BACKCOLOR"), QVariant::fromValue<quint32>(0x00404040), QVariant());
    bag.WriteProperty(QStringLiteral("ForeColor"), QVariant::fromValue<quint32>(0x00FFFFFF), QVariant());
    bag.WriteProperty(QStringLiteral("Font"), font, QVariant());
    HoverControl control(&window);
    control.ReadProperties(bag);
    EXPECT_EQ(control.Caption(), QStringLiteral("Login"));
    EXPECT_EQ(control.BackColor(), 0x00404040u);
    EXPECT_EQ(control.ForeColor(), 0x00FFFFFFu);
    EXPECT_EQ(control.Font(), font);
    EXPECT_TRUE(control.Enabled());
    EXPECT_TRUE(control.Image().isNull());
    EXPECT_TRUE(control.SingleLine());

    // With no keys at all, loading gives the same caption, back colour and window font as
    // InitProperties.
    MemoryPropertyBag empty;
    HoverControl defaults(&window);
    defaults.ReadProperties(empty);
    EXPECT_EQ(defaults.Caption(), QStringLiteral("Quiverly"));
    EXPECT_EQ(defaults.BackColor(), 0x8000000Fu);
    EXPECT_EQ(defaults.Font(), window.font());
}

TEST(HoverControlStore, MembersCarryTheirDescriptions) {
    // The text is compared character for character; a member without a description yields an empty
    // string.
    EXPECT_EQ(HoverControl::MemberDescription(QStringLiteral("Refresh")),
              QStringLiteral("Forces a complete repaint of a object."));
    EXPECT_TRUE(HoverControl::MemberDescription(QStringLiteral("Caption")).isEmpty());
}

} // namespace
