/*
 * Shows a platform form as a fixed-size Qt widget and turns Qt's events into the platform's. The
 * input handlers convert positions with FormPoint and pass them to the THostedPanel base; calls
 * such as FormPresented schedule repaints, which paintEvent serves straight from the form's back
 * buffer. Sizes, repaint areas, painting and mouse positions rest on the same scale, WholeRatio()
 * over devicePixelRatioF(), and have to change together. Form() can be null once the form is gone,
 * so it is tested before use.
 */
#include "hosts/qt/qxQtPanel.hpp"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <optional>

#include "hosts/qt/QtHost.hpp"
#include "package/qxGlowpanelReg.hpp"

namespace {

using K = TInputEvent::TKind;

std::optional<TMouseButton> PlatformButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
    }
}

TShiftState Modifiers(Qt::KeyboardModifiers Held) {
    TShiftState shift;
    if (Held & Qt::ShiftModifier) shift.Include(TShiftStateItem::ssShift);
    if (Held & Qt::ControlModifier) shift.Include(TShiftStateItem::ssCtrl);
    if (Held & Qt::AltModifier) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

// The virtual key of the keys the controls handle; none for the others.
std::optional<int> VirtualKey(int Key) {
    // Tab is left out, as Qt turns it into focusNextPrevChild before keyPressEvent sees it.
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    default: return std::nullopt;
    }
}

}  // namespace

// ---- construction --------------------------------------------------------------------------

QqxPanel::QqxPanel(TCustomForm* Form, QWidget* Parent) : QqxPanel(Form, false, Parent) {}

QqxPanel::QqxPanel(TCustomForm* Form, bool OwnsForm, QWidget* Parent)
    : QWidget(Parent), THostedPanel(Form, OwnsForm) {
    TQtHost& host = TQtHost::Install();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt doesn't clear the background first, so paintEvent has to fill the area itself when no
    // form is showing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FollowFormSize();
    Open(host);
}

QqxPanel* QqxPanel::FromResource(const QString& DfmPath, QWidget* Parent) {
    return FromResource(DfmPath, TBinder(), Parent);
}

QqxPanel* QqxPanel::FromResource(const QString& DfmPath, const TBinder& Bind, QWidget* Parent) {
    RegisterGlowpanelClasses();
    std::unique_ptr<TForm> form = ReadHostedForm(DfmPath.toStdString(), Bind);
    auto* panel = new QqxPanel(form.get(), true, Parent);
    // The panel was built as the form's owner, so the unique_ptr gives it up here instead of
    // deleting it on return.
    form.release();
    return panel;
}

QqxPanel::~QqxPanel() = default;

// ---- from the host -------------------------------------------------------------------------

int QqxPanel::WholeRatio() const {
    // The nearest whole ratio, at least 1: 1.25 gives 1 and 1.5 gives 2. A fraction would make
    // some form pixels wider than others.
    return std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
}

// Each form pixel is WholeRatio() device pixels wide and high.
QSize QqxPanel::LogicalSize() const {
    // Logical units per form pixel. At a ratio of 1.5 it is 2 / 1.5 = 1.33, so a form 300 wide
    // takes 400 logical units, which are 600 device pixels, 2 for each form pixel.
    const double perPixel = WholeRatio() / devicePixelRatioF();
    return {static_cast<int>(std::ceil(FFormSize.width() * perPixel)),
            static_cast<int>(std::ceil(FFormSize.height() * perPixel))};
}

QSize QqxPanel::sizeHint() const {
    return LogicalSize();
}

void QqxPanel::FollowFormSize() {
    const QSize formSize = Form() ? QSize(Form()->ClientWidth(), Form()->ClientHeight()) : QSize();
    // Comparing the form's size alone isn't enough: on a screen of another ratio the same form
    // needs another logical size.
    if (formSize == FFormSize && size() == LogicalSize()) return;
    FFormSize = formSize;
    setFixedSize(LogicalSize());
    update();
}

void QqxPanel::FormPresented(const TRect& Area) {
    FollowFormSize();
    const double perPixel = WholeRatio() / devicePixelRatioF();
    // Rounded outwards when passed to update: at a ratio of 1.25 a form pixel is 0.8 units, so an
    // area from 3 to 6 becomes 2.4 to 4.8 and is repainted as 2 to 5. Rounding inwards would leave
    // stale edges.
    const QRectF area(Area.Left * perPixel, Area.Top * perPixel, (Area.Right - Area.Left) * perPixel,
                      (Area.Bottom - Area.Top) * perPixel);
    update(area.toAlignedRect());
}

void QqxPanel::FormStateChanged() {
    if (!Form()) return;
    setWindowTitle(TQtHost::ToQString(Form()->Caption()));
    FollowFormSize();
    update();
}

void QqxPanel::FormCleared() {
    update();
}

// ---- painting ------------------------------------------------------------------------------

// The back buffer as it is, no copy: only the changed rectangles are drawn,
// each form pixel as a whole block of device pixels (no smoothing).
void QqxPanel::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    const bool showing = Form() && Form()->Visible() && Form()->ClientWidth() > 0 && Form()->ClientHeight() > 0;
    if (!showing) {
        painter.fillRect(Event->rect(), palette().window());
        return;
    }
    const TBitmap* buffer = Form()->BackBuffer();
    const QImage picture(reinterpret_cast<const uchar*>(buffer->ScanLine(0)), buffer->Width(), buffer->Height(),
                         static_cast<qsizetype>(buffer->Width()) * 4, QImage::Format_RGB32);
    const double perPixel = WholeRatio() / devicePixelRatioF();
    painter.scale(perPixel, perPixel);
    for (const QRect& rect : Event->region()) {
        const QRectF logical(rect);
        // From logical units back to form pixels, rounded outwards so that partly covered ones are
        // drawn whole, then cut to the picture. At a ratio of 1.5, logical 0 to 10 is 0 to 7.5 and
        // draws 8 columns.
        const QRect area = QRectF(logical.topLeft() / perPixel, logical.size() / perPixel).toAlignedRect() &
                           picture.rect();
        if (!area.isEmpty()) painter.drawImage(area.topLeft(), picture, area);
    }
}

// ---- input ---------------------------------------------------------------------------------

QPoint QqxPanel::FormPoint(QPointF Position) const {
    // Device pixels, then whole form pixels rounded down.
    const double toForm = devicePixelRatioF() / WholeRatio();
    // At a ratio of 1.5 a position of 10 gives 7.5, form pixel 7. floor also keeps -0.5 outside
    // the form as -1, where a cast would give 0.
    return {static_cast<int>(std::floor(Position.x() * toForm)), static_cast<int>(std::floor(Position.y() * toForm))};
}

void QqxPanel::Button(QMouseEvent* Event, TInputEvent::TKind Kind, bool Double) {
    const std::optional<TMouseButton> button = PlatformButton(Event->button());
    if (!button) return;
    TShiftState shift = Modifiers(Event->modifiers());
    if (Double) shift.Include(TShiftStateItem::ssDouble);
    const QPoint at = FormPoint(Event->position());
    DeliverButton(Kind, *button, at.x(), at.y(), shift);
}

// Catches up with releases the panel got no event for: the lambda tells ReleaseHeld whether Qt
// still sees a button down.
void QqxPanel::ReleaseButtonsLetGo() {
    const Qt::MouseButtons down = QGuiApplication::mouseButtons();
    const QPoint at = FormPoint(mapFromGlobal(QCursor::pos()));
    ReleaseHeld([down](TMouseButton Button) {
        // PlatformButton maps only from Qt, so the way back is a search over the three buttons.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (PlatformButton(button) == Button) return down.testFlag(button);
        return false;
    }, at.x(), at.y(), Modifiers(QGuiApplication::queryKeyboardModifiers()));
}

void QqxPanel::mousePressEvent(QMouseEvent* Event) {
    Button(Event, K::MouseDown, false);
}

// Qt sends the second press of a double click as this event.
void QqxPanel::mouseDoubleClickEvent(QMouseEvent* Event) {
    Button(Event, K::MouseDown, true);
}

void QqxPanel::mouseReleaseEvent(QMouseEvent* Event) {
    Button(Event, K::MouseUp, false);
}

void QqxPanel::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint at = FormPoint(Event->position());
    TInputEvent event = At(K::MouseMove, at.x(), at.y());
    event.Shift = event.Shift + Modifiers(Event->modifiers());
    Deliver(event);
}

// High-resolution wheels send parts of a notch: they add up to whole ones.
void QqxPanel::wheelEvent(QWheelEvent* Event) {
    // Accepted even when no whole notch has come together, so a scroll area around the panel
    // doesn't move as well.
    Event->accept();
    const QPoint at = FormPoint(Event->position());
    DeliverWheel(Event->angleDelta().y(), at.x(), at.y(), Modifiers(Event->modifiers()));
}

void QqxPanel::keyPressEvent(QKeyEvent* Event) {
    const std::optional<int> key = VirtualKey(Event->key());
    if (!key || !Form()) return QWidget::keyPressEvent(Event);
    DeliverKey(*key, Modifiers(Event->modifiers()));
}

void QqxPanel::focusInEvent(QFocusEvent* Event) {
    const Qt::FocusReason reason = Event->reason();
    // The flags say whether Tab brought the focus and whether it came backwards.
    DeliverFocus(true, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason,
                 reason == Qt::BacktabFocusReason);
    QWidget::focusInEvent(Event);
}

void QqxPanel::focusOutEvent(QFocusEvent* Event) {
    DeliverFocus(false);
    QWidget::focusOutEvent(Event);
}

// Tab moves through the form's controls; past either end, along Qt's chain.
bool QqxPanel::focusNextPrevChild(bool Next) {
    // True tells Qt that the move is done, so the focus stays on this widget.
    if (DeliverTab(Next)) return true;
    return QWidget::focusNextPrevChild(Next);
}

void QqxPanel::closeEvent(QCloseEvent* Event) {
    if (Form() && Form()->Visible()) {
        TInputEvent event;
        event.Kind = K::Close;
        Deliver(event);
        // Asked again after the delivery, since the form may refuse to close or be gone by then:
        // one still visible keeps the window open.
        if (Form() && Form()->Visible()) return Event->ignore();
    }
    QWidget::closeEvent(Event);
}

// A move to a screen of another pixel ratio changes the panel's size.
bool QqxPanel::event(QEvent* Event) {
    // Show is included because the screen's ratio may differ from the one at construction.
    if (Event->type() == QEvent::ScreenChangeInternal || Event->type() == QEvent::Show) FollowFormSize();
    return QWidget::event(Event);
}
