#pragma once
// QqxPanel: a form of the platform inside a Qt 6 widget tree.
//
// The first panel makes Qt's event loop the platform's: input, timers,
// painting, the message box and the clipboard go through Qt, and the
// program never calls Application->Run(); Application->Terminate() quits
// Qt's loop. Each form is shown in one panel of its client size; a failure
// in a handler, a timer or a paint is shown in a message box and never
// reaches Qt. Forms and panels belong to the thread of Qt's loop.

#include <QWidget>

#include <functional>

#include "platform/Hosting.hpp"

class QqxPanel : public QWidget, public THostedPanel {
    Q_OBJECT

public:
    // Gives a form's event bindings their handlers by name (OnChange =
    // KnobChange); an empty event for a name it does not know.
    using TBinder = TResourceBinder;

    // Shows Form, which stays its owner's: freed first, it leaves the
    // panel empty.
    explicit QqxPanel(TCustomForm* Form, QWidget* Parent = nullptr);
    // Reads a form resource whose root is a plain TForm (every class of the
    // library registered) into a form the panel owns. A bad resource raises
    // EReadError ("FILE:LINE: message"; a missing file names the file) and
    // leaves no form and no panel behind.
    static QqxPanel* FromResource(const QString& DfmPath, QWidget* Parent = nullptr);
    // The same with the resource's event bindings handed to Bind.
    static QqxPanel* FromResource(const QString& DfmPath, const TBinder& Bind, QWidget* Parent = nullptr);
    ~QqxPanel() override;

    using THostedPanel::Form;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    // A panel that is a window of its own closes as the form does: when
    // its OnCloseQuery lets it.
    void closeEvent(QCloseEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    QqxPanel(TCustomForm* Form, bool OwnsForm, QWidget* Parent);
    void FormPresented(const TRect& Area) override;
    void FormStateChanged() override;
    void FormCleared() override;
    void ReleaseButtonsLetGo() override;
    void Button(QMouseEvent* Event, TInputEvent::TKind Kind, bool Double);
    // Form pixels of a position in the panel, rounded down (also left of or
    // above the panel while the mouse is held).
    QPoint FormPoint(QPointF Position) const;
    // Whole device pixels per form pixel, and the widget's size for them.
    int WholeRatio() const;
    QSize LogicalSize() const;
    void FollowFormSize();

    QSize FFormSize;
};
