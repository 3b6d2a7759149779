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
#include <memory>
#include <mutex>
#include <optional>

#include "hosts/qt/QtHost.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/SysUtils.hpp"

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

// As the platform reads data files: only a regular file, never waiting on a FIFO.
String ReadFile(const String& FileName) {
    try {
        return ReadFileShared(FileName);
    } catch (const EInOutError&) {
        throw EReadError(FileName + ": cannot open the resource");
    }
}

// A plain form read from a resource file.
class TResourceForm : public TForm {
public:
    TResourceForm(const String& FileName, const QqxPanel::TBinder& Bind) : TForm(nullptr) {
        const String text = ReadFile(FileName);
        const String rootClass = streaming::RootClassName(text, FileName);
        if (rootClass != "TForm")
            throw EReadError(FileName + ":1: the root object must be a TForm, not " + rootClass);
        streaming::TReadOptions options;
        options.Watcher = Bind;
        ReadResource(text, FileName, options);
    }
};

void RegisterClassesOnce() {
    static std::once_flag registered;
    std::call_once(registered, RegisterGlowpanelClasses);
}

}  // namespace

// ---- construction --------------------------------------------------------------------------

QqxPanel::QqxPanel(TCustomForm* Form, QWidget* Parent) : QqxPanel(Form, false, Parent) {}

QqxPanel::QqxPanel(TCustomForm* Form, bool OwnsForm, QWidget* Parent)
    : QWidget(Parent), FForm(Form), FOwnsForm(OwnsForm) {
    if (!Form) throw EInvalidOperation("A QqxPanel needs a form to show");
    TQtHost& host = TQtHost::Install();
    host.Attach(this, Form);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FollowFormSize();
    // OnShow is a handler like any other: a failure is shown, the panel stays.
    try {
        Form->Show();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
    FormStateChanged();
    Application->PaintPending();
    host.Reschedule();
}

QqxPanel* QqxPanel::FromResource(const QString& DfmPath, QWidget* Parent) {
    return FromResource(DfmPath, TBinder(), Parent);
}

QqxPanel* QqxPanel::FromResource(const QString& DfmPath, const TBinder& Bind, QWidget* Parent) {
    RegisterClassesOnce();
    auto form = std::make_unique<TResourceForm>(DfmPath.toStdString(), Bind);
    form->AfterConstruction();
    auto* panel = new QqxPanel(form.get(), true, Parent);
    form.release();
    return panel;
}

QqxPanel::~QqxPanel() {
    // After Qt's application object the host is gone, and so are the panels' ties.
    if (auto* host = dynamic_cast<TQtHost*>(Application->Backend())) host->Detach(this);
    if (FOwnsForm) delete FForm;
}

// ---- from the host -------------------------------------------------------------------------

int QqxPanel::WholeRatio() const {
    return std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
}

// Each form pixel is WholeRatio() device pixels wide and high.
QSize QqxPanel::LogicalSize() const {
    const double perPixel = WholeRatio() / devicePixelRatioF();
    return {static_cast<int>(std::ceil(FFormSize.width() * perPixel)),
            static_cast<int>(std::ceil(FFormSize.height() * perPixel))};
}

QSize QqxPanel::sizeHint() const {
    return LogicalSize();
}

void QqxPanel::FollowFormSize() {
    const QSize formSize = FForm ? QSize(FForm->ClientWidth(), FForm->ClientHeight()) : QSize();
    if (formSize == FFormSize && size() == LogicalSize()) return;
    FFormSize = formSize;
    setFixedSize(LogicalSize());
    update();
}

void QqxPanel::FormPresented(const TRect& Area) {
    FollowFormSize();
    const double perPixel = WholeRatio() / devicePixelRatioF();
    const QRectF area(Area.Left * perPixel, Area.Top * perPixel, (Area.Right - Area.Left) * perPixel,
                      (Area.Bottom - Area.Top) * perPixel);
    update(area.toAlignedRect());
}

void QqxPanel::FormStateChanged() {
    if (!FForm) return;
    setWindowTitle(TQtHost::ToQString(FForm->Caption()));
    FollowFormSize();
    update();
}

void QqxPanel::FormGone() {
    FForm = nullptr;
    FButtons = {};
    update();
}

// ---- painting ------------------------------------------------------------------------------

// The back buffer as it is, no copy: only the changed rectangles are drawn,
// each form pixel as a whole block of device pixels (no smoothing).
void QqxPanel::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    const bool showing = FForm && FForm->Visible() && FForm->ClientWidth() > 0 && FForm->ClientHeight() > 0;
    if (!showing) {
        painter.fillRect(Event->rect(), palette().window());
        return;
    }
    const TBitmap* buffer = FForm->BackBuffer();
    const QImage picture(reinterpret_cast<const uchar*>(buffer->ScanLine(0)), buffer->Width(), buffer->Height(),
                         static_cast<qsizetype>(buffer->Width()) * 4, QImage::Format_RGB32);
    const double perPixel = WholeRatio() / devicePixelRatioF();
    painter.scale(perPixel, perPixel);
    for (const QRect& rect : Event->region()) {
        const QRectF logical(rect);
        const QRect area = QRectF(logical.topLeft() / perPixel, logical.size() / perPixel).toAlignedRect() &
                           picture.rect();
        if (!area.isEmpty()) painter.drawImage(area.topLeft(), picture, area);
    }
}

// ---- input ---------------------------------------------------------------------------------

TInputEvent QqxPanel::At(TInputEvent::TKind Kind, QPointF Position) const {
    // Device pixels, then whole form pixels rounded down (also left of or
    // above the panel while the mouse is held).
    const double toForm = devicePixelRatioF() / WholeRatio();
    TInputEvent event;
    event.Kind = Kind;
    event.Form = FForm;
    event.X = static_cast<int>(std::floor(Position.x() * toForm));
    event.Y = static_cast<int>(std::floor(Position.y() * toForm));
    event.Shift = FButtons;
    return event;
}

bool QqxPanel::Deliver(TInputEvent Event) {
    auto* host = dynamic_cast<TQtHost*>(Application->Backend());
    if (!FForm || !host || host->Modal()) return true;
    host->SetCurrent(this);
    const bool used = Application->Input(Event);
    host->Reschedule();
    return used;
}

void QqxPanel::Button(QMouseEvent* Event, TInputEvent::TKind Kind, bool Double) {
    const std::optional<TMouseButton> button = PlatformButton(Event->button());
    if (!button || !FForm) return;
    const TShiftStateItem held = HeldState(*button);
    // A release whose press the form did not get is not passed on either.
    if (Kind == K::MouseUp && !FButtons.Contains(held)) return;
    if (Kind == K::MouseDown) {
        auto* host = dynamic_cast<TQtHost*>(Application->Backend());
        if (host && host->Modal()) return;
        FButtons.Include(held);
    } else {
        FButtons.Exclude(held);
    }
    TInputEvent event = At(Kind, Event->position());
    event.Button = *button;
    event.Shift = event.Shift + Modifiers(Event->modifiers());
    if (Double) event.Shift.Include(TShiftStateItem::ssDouble);
    Deliver(event);
}

void QqxPanel::ReleaseButtonsLetGo() {
    const Qt::MouseButtons down = QGuiApplication::mouseButtons();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const TMouseButton platformButton = *PlatformButton(button);
        const TShiftStateItem held = HeldState(platformButton);
        if (!FButtons.Contains(held) || down.testFlag(button)) continue;
        FButtons.Exclude(held);
        TInputEvent event = At(K::MouseUp, mapFromGlobal(QCursor::pos()));
        event.Button = platformButton;
        event.Shift = event.Shift + Modifiers(QGuiApplication::queryKeyboardModifiers());
        Deliver(event);
    }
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
    TInputEvent event = At(K::MouseMove, Event->position());
    event.Shift = event.Shift + Modifiers(Event->modifiers());
    Deliver(event);
}

// High-resolution wheels send parts of a notch: they add up to whole ones.
void QqxPanel::wheelEvent(QWheelEvent* Event) {
    FWheelRest += Event->angleDelta().y();
    const int notches = FWheelRest / WHEEL_DELTA;
    Event->accept();
    if (notches == 0) return;
    FWheelRest -= notches * WHEEL_DELTA;
    TInputEvent event = At(K::MouseWheel, Event->position());
    event.Shift = event.Shift + Modifiers(Event->modifiers());
    event.WheelDelta = notches * WHEEL_DELTA;
    Deliver(event);
}

void QqxPanel::keyPressEvent(QKeyEvent* Event) {
    const std::optional<int> key = VirtualKey(Event->key());
    if (!key || !FForm) return QWidget::keyPressEvent(Event);
    TInputEvent event;
    event.Kind = K::KeyDown;
    event.Form = FForm;
    event.Key = *key;
    event.Shift = Modifiers(Event->modifiers());
    Deliver(event);
}

void QqxPanel::focusInEvent(QFocusEvent* Event) {
    TInputEvent event;
    event.Kind = K::FocusIn;
    event.Form = FForm;
    if (Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason) event.Key = vk::Tab;
    if (Event->reason() == Qt::BacktabFocusReason) event.Shift.Include(TShiftStateItem::ssShift);
    Deliver(event);
    QWidget::focusInEvent(Event);
}

void QqxPanel::focusOutEvent(QFocusEvent* Event) {
    TInputEvent event;
    event.Kind = K::FocusOut;
    event.Form = FForm;
    Deliver(event);
    QWidget::focusOutEvent(Event);
}

// Tab moves through the form's controls; past either end, along Qt's chain.
bool QqxPanel::focusNextPrevChild(bool Next) {
    if (FForm && FForm->Visible()) {
        TInputEvent event;
        event.Kind = K::KeyDown;
        event.Form = FForm;
        event.Key = vk::Tab;
        if (!Next) event.Shift.Include(TShiftStateItem::ssShift);
        if (Deliver(event)) return true;
    }
    return QWidget::focusNextPrevChild(Next);
}

void QqxPanel::closeEvent(QCloseEvent* Event) {
    if (FForm && FForm->Visible()) {
        TInputEvent event;
        event.Kind = K::Close;
        event.Form = FForm;
        Deliver(event);
        if (FForm && FForm->Visible()) return Event->ignore();
    }
    QWidget::closeEvent(Event);
}

// A move to a screen of another pixel ratio changes the panel's size.
bool QqxPanel::event(QEvent* Event) {
    if (Event->type() == QEvent::ScreenChangeInternal || Event->type() == QEvent::Show) FollowFormSize();
    return QWidget::event(Event);
}
