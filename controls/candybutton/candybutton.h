#pragma once

#include "controls/candybutton/candycolors.h"
#include "controls/candybutton/candylook.h"
#include "controls/candybutton/hooks/subclasser.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace orv {

class PlatformServices;
class PropertyBag;
class WindowPlatform;

// The program's push button: an owner-drawn face (classic, flat, glass or pill styles) with
// an optional icon and a caption, hover and pressed looks and a latched checked look. It
// paints into a persistent image and shows that; its settings load from and save to a
// property bag; hover comes through the hook layer watching its own events.
//
// Dialogs use its Caption, its Enabled state and Click, which is raised on a completed
// left click or on release of Enter while focused, never while disabled.
class CandyButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool DisplayHand READ displayHand WRITE setDisplayHand)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(qint32 ColorScheme READ colorScheme WRITE setColorScheme)
    Q_PROPERTY(qint32 BorderBrightness READ borderBrightness WRITE setBorderBrightness)
    Q_PROPERTY(bool IconHighLite READ iconHighLite WRITE setIconHighLite)
    Q_PROPERTY(quint32 IconHighLiteColor READ iconHighLiteColor WRITE setIconHighLiteColor)
    Q_PROPERTY(bool CaptionHighLite READ captionHighLite WRITE setCaptionHighLite)
    Q_PROPERTY(quint32 CaptionHighLiteColor READ captionHighLiteColor WRITE setCaptionHighLiteColor)
    Q_PROPERTY(quint32 ColorBright READ colorBright WRITE setColorBright)
    Q_PROPERTY(quint32 ColorButtonDown READ colorButtonDown WRITE setColorButtonDown)
    Q_PROPERTY(quint32 ColorButtonUp READ colorButtonUp WRITE setColorButtonUp)
    Q_PROPERTY(quint32 ColorButtonHover READ colorButtonHover WRITE setColorButtonHover)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
    Q_PROPERTY(qint32 Style READ styleNumber WRITE setStyleNumber)
    Q_PROPERTY(qint32 PictureAlignment READ pictureAlignment WRITE setPictureAlignment)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)

public:
    // How the button starts: loaded from empty saved data (every setting at its default,
    // hover tracking on), or waiting for the host to load its saved data.
    enum class Start { EmptyDesign, AwaitingDesign };

    explicit CandyButton(QWidget* parent = nullptr, PlatformServices* services = nullptr,
                         Start start = Start::EmptyDesign);
    ~CandyButton() override;

    // The host side. Loads saved settings: values go straight into the members, with no
    // setter effects; hover tracking starts with the first load.
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;
    // Where hook errors are shown and logged.
    void setServices(PlatformServices* services);
    PlatformServices* services() const { return m_services; }
    // The window services for the leave notification; the standard one unless replaced.
    void setWindowPlatform(WindowPlatform* platform) { m_platform = platform; }

    // Properties.
    bool displayHand() const { return m_DisplayHand; }
    void setDisplayHand(bool value);
    // Also enables or disables the window, so Qt's view of it agrees.
    void setEnabled(bool value);
    qint32 colorScheme() const { return m_ColorScheme; }
    void setColorScheme(qint32 value);
    qint32 borderBrightness() const { return m_BorderBrightness; }
    void setBorderBrightness(qint32 value);
    bool iconHighLite() const { return m_IconHighLite; }
    void setIconHighLite(bool value);
    OleColor iconHighLiteColor() const { return m_IconHighLiteColor; }
    void setIconHighLiteColor(OleColor value);
    bool captionHighLite() const { return m_CaptionHighLite; }
    void setCaptionHighLite(bool value);
    OleColor captionHighLiteColor() const { return m_CaptionHighLiteColor; }
    void setCaptionHighLiteColor(OleColor value);
    OleColor colorBright() const { return m_ColorBright; }
    void setColorBright(OleColor value);
    OleColor colorButtonDown() const { return m_ColorButtonDown; }
    void setColorButtonDown(OleColor value);
    OleColor colorButtonUp() const { return m_ColorButtonUp; }
    void setColorButtonUp(OleColor value);
    OleColor colorButtonHover() const { return m_ColorButtonHover; }
    void setColorButtonHover(OleColor value);
    OleColor foreColor() const { return m_ForeColor; }
    void setForeColor(OleColor value);
    QPixmap picture() const { return m_Picture; }
    void setPicture(const QPixmap& value);
    bool isChecked() const { return m_Checked; }
    void setChecked(bool value);
    // The Style property as a style; the property itself is its number.
    ButtonStyle buttonStyle() const { return m_Style; }
    void setButtonStyle(ButtonStyle value);
    qint32 pictureAlignment() const { return m_PictureAlignment; }
    void setPictureAlignment(qint32 value);
    QString caption() const { return m_Caption; }
    void setCaption(const QString& value);
    // The caption's font is the drawing surface's own.
    void setFont(const QFont& value);

    // Public operations.
    // The font the caption is drawn in on a face width pixels wide.
    QFont fittingCaptionFont(int width) const;
    void DrawIconWCaption(VisualState state);
    static OleColor BlendColors(OleColor color1, OleColor color2, int& percent);
    static RgbChannels GetRGB(OleColor color);

    // What the button shows and knows, for the host and for checks.
    const QImage& surface() const { return m_surface; }
    VisualState visualState() const { return m_visualState; }
    int cornerRadius() const { return m_CornerRadius; }
    QRegion shapeRegion() const { return m_ShapeRegion; }
    bool isHovering() const { return m_Hovering; }
    bool hasFocusLook() const { return m_HasFocus; }
    bool isReady() const { return m_Ready; }
    bool isTrackingOn() const { return m_TrackingOn; }
    bool userTrackAvailable() const { return m_UserTrackAvailable; }
    const Subclasser& hooks() const { return m_hooks; }
    Subclasser& hooks() { return m_hooks; }

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void MouseDown(short Button, short Shift, float X, float Y);
    // The saved design data is out of date: the named property changed.
    void propertyChanged(const QString& name);

protected:
    // Repaints the whole face for a visual state and shows it.
    virtual void Redraw(VisualState state);
    // The window outline and the inner shape for the current style and size.
    void RebuildShape();
    // The rounded outline (left, top, width, height, radius); stores the radius, at least 1.
    QRegion roundRectRegion(int left, int top, int width, int height, int radius);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void markChanged(const char* name);
    void setFaceColor(OleColor& member, OleColor value, const char* name);
    void pressed(short button, short shift, float x, float y);
    void released(short button, short shift, float x, float y);
    void installHoverTracking();
    void requestLeaveNotification();
    QFont ambientFont() const;
    QRgb containerBackground() const;
    void setWindowEnabledQuietly(bool enabled);
    qint32 styleNumber() const { return numberOf(m_Style); }
    void setStyleNumber(qint32 value) { setButtonStyle(ButtonStyle(value)); }

    // The hook layer's receiver: the paint, pointer-move and pointer-left messages. It is
    // found by ordinal 1, so it must stay the last invokable method of this class.
    Q_INVOKABLE void receiveHookMessage(orv::HookMessage& message);

    bool m_Enabled = true;
    qint32 m_ColorScheme = 0;
    qint32 m_BorderBrightness = 0;
    bool m_IconHighLite = false;
    bool m_CaptionHighLite = false;
    OleColor m_IconHighLiteColor = 0;
    OleColor m_CaptionHighLiteColor = 0;
    OleColor m_ColorBright = 0;
    OleColor m_ColorButtonUp = 0;
    OleColor m_ColorButtonHover = 0;
    OleColor m_ColorButtonDown = 0;
    OleColor m_ForeColor = 0;
    QPixmap m_Picture;
    bool m_Checked = false;
    ButtonStyle m_Style = ButtonStyle::Classic;
    qint32 m_PictureAlignment = 0;
    QString m_Caption;
    bool m_DisplayHand = false;
    bool m_Hovering = false;
    bool m_HasFocus = false;
    bool m_Ready = false;
    bool m_TrackingOn = false;
    bool m_UserTrackAvailable = false;
    QRegion m_ShapeRegion;
    qint32 m_CornerRadius = 0;

    // The drawing surface: its picture and its text colour (its font is the widget's).
    QImage m_surface;
    OleColor m_surfaceTextColor = 0;
    VisualState m_visualState = VisualState::Up;

    int m_quiet = 0;            // window changes made by the button itself, not property writes
    bool m_leftPressed = false; // a left press started here, so its release may click
    // The Enter key went down on this button: only then does its release click. A question
    // answered with Enter closes on the press, and the release lands on whatever has focus.
    bool m_enterPressed = false;
    PlatformServices* m_services;
    WindowPlatform* m_platform;
    Subclasser m_hooks;
};

} // namespace orv
