/*
 * Builds and drives the on-screen keyboard of one model. setModel checks the model code, sets the
 * picture as the frame's border image and loads the layout file through keyLayoutReader;
 * parseKeyboardInfo then replaces every cap and side light with new ones, placed 10 px inside the
 * page. A click makes one key current and emits it; when key clicks are off, in custom-light mode,
 * clicks toggle keys in a selection that the drag band also fills, and setSelectedKeysColor tints
 * that selection. Hovering a key shows a parentless ArrowWidget bubble that names it, and
 * destroyKeyTip removes it on leave, move, relayout or destruction. The page paints only its
 * margin, from a cached background with the side lights' glow laid over it.
 */
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui_keyboardPage.h"

#include "config/DDataManager.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/keyboardPictureFrame.h"
#include "ui/mainwidget/devicePage/lightEdit/buildUpColorShowArea.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/KeyGridFocus.h"
#include "widgets/dragShowArea.h"

#include <QDebug>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>

#include <algorithm>

namespace {

// Layout coordinates plus this margin give page coordinates: a key at PosX 0 sits at x 10.
constexpr int margin = 10;
constexpr int defaultWidth = 720;
constexpr int defaultHeight = 230;
// A model size of 0, below 0 or above 4000 on either side is refused, and the page keeps its
// current size.
constexpr int maxPictureExtent = 4000;

// The models whose Enter has the narrow notch.
bool hasNarrowEnterNotch(const QString &model)
{
    return model == QLatin1String("RT406RGB") || model == QLatin1String("RT406UKRGB")
        || model == QLatin1String("H524UKRGB");
}

// Fills each matrix cell that a layout row leaves short, so every one of the rowCount x
// columnCount cells gets a cap; the caption is stored quoted, as printedCharacter returns
// captions.
keyInfoData placeholderKey()
{
    keyInfoData key;
    key.PosX = -1;
    key.PosY = -1;
    qstrcpy(key.Character, "\"-\"");
    return key;
}

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardPage)
{
    ui->setupUi(this);
    // The form's own sheet (clear: the margin round the picture shows the
    // device area beneath) is drawn by the page itself; a QWidget subclass
    // only draws sheet backgrounds when asked to.
    setAttribute(Qt::WA_StyledBackground);
    // That background is opaque and painted here, so the animated caps do
    // not have every widget behind the page painted again under them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The list is gathered anew on each call, so the arrow keys follow the current layout and skip
    // empty cells.
    m_keyFocus = new KeyGridFocus(this, [this] {
        QList<QAbstractButton *> caps;
        for (auto &row : m_keyButtons)
            for (keyboardButCustom *cap : row)
                if (cap)
                    caps << cap;
        return caps;
    });
    setFixedSize(defaultWidth, defaultHeight);

    // Both areas sit in the frame's layout and start hidden; setCustomLightMode shows the drag
    // area.
    m_colorShowArea = new buildUpColorShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_colorShowArea);
    m_colorShowArea->hide();
    m_dragArea = new dragShowArea(ui->frame);
    ui->horizontalLayout->addWidget(m_dragArea);
    m_dragArea->hide();
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePress, this, &keyboardPage::onDragAreaMousePress);

    // Called only now, because it sets the drag area's colour, and the drag area must already
    // exist.
    applyTheme();
}

keyboardPage::~keyboardPage()
{
    // The bubble has no parent; it must not outlive the keyboard it points at.
    destroyKeyTip();
    delete ui;
}

bool keyboardPage::event(QEvent *event)
{
    // A change of look drops the cached background, so background() draws it again.
    if (keyboardPictureFrame::changesLook(event))
        m_background = QImage();
    // Scrolled under a pointer that stays put (by the arrow keys, say): the
    // bubble would name a key no longer beneath it.
    if (event->type() == QEvent::Move)
        destroyKeyTip();
    const bool done = QWidget::event(event);
    keyboardPictureFrame::keepOpaque(this, event);
    return done;
}

// Only the margin outside the visible frame is painted; on a full repaint of a 720 x 230 page with
// the frame inside, that is the 10 px ring round it.
void keyboardPage::paintEvent(QPaintEvent *event)
{
    // The picture's frame is opaque and paints its own area.
    QRegion margin = event->region();
    const bool framed = ui->frame->isVisible();
    if (framed)
        margin -= ui->frame->geometry();
    if (margin.isEmpty())
        return;
    // The side light's glow repaints the margin for every frame: the sheet's
    // background is drawn once, the segments round the picture are kept
    // over it, and that picture is copied. The picture frame draws the
    // segments lying on it.
    QVector<litComposite::light> lights = m_lights.lightsAmong(children(), 0, QPoint());
    // Lights whose place lies inside the frame are left to the frame's own paint.
    if (framed) {
        const QRect frame = ui->frame->geometry();
        lights.erase(std::remove_if(lights.begin(), lights.end(),
                                    [&frame](const litComposite::light &l) { return frame.contains(l.place); }),
                     lights.end());
    }
    QPainter painter(this);
    painter.setClipRegion(margin);
    const QRect area = margin.boundingRect();
    // When the composite is updated, only the dirty area is copied from it; otherwise the plain
    // background is drawn and the lights are painted over it.
    if (m_lights.update(background(), lights))
        painter.drawImage(area.topLeft(), m_lights.picture(), area);
    else
        painter.drawImage(0, 0, background());
    m_lights.paintOthers(&painter, lights, area);
}

// Kept until it no longer fits the page's size or look.
const QImage &keyboardPage::background()
{
    if (keyboardPictureFrame::isCurrent(m_background, this))
        return m_background;
    // The margin round the picture shows what lies beneath the page, with
    // the page's own sheet background (if it has one) over it.
    m_background = keyboardPictureFrame::sizedFor(this, QImage::Format_RGB32);
    m_background.fill(palette().color(QPalette::Window));
    QPainter painter(&m_background);
    keyboardPictureFrame::drawBackdrop(&painter, this);
    keyboardPictureFrame::drawSheetBackground(&painter, this);
    return m_background;
}

// One to 64 letters, digits, underscores or hyphens, so a code with a slash or dot, such as "a/b",
// is refused before it is joined into a file path.
bool keyboardPage::isValidModelCode(const QString &model)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(model).hasMatch();
}

void keyboardPage::setModel(const QString &model)
{
    // The code is kept even when refused; the picture and layout are then left as they were.
    m_model = model;
    if (!isValidModelCode(model)) {
        qDebug() << "keyboardPage: model code refused as a file name:" << model;
        return;
    }
    const QString picture = DDataManager::getInstance()->getAppDirPath()
        + QStringLiteral("/images/hidImages/Keyboard_") + model + QStringLiteral(".png");
    // A style sheet shows a missing picture as nothing, and says nothing.
    if (!QFileInfo::exists(picture))
        qDebug().noquote() << "Keyboard picture missing:" << picture;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(picture));
    loadKeyboardInfo(model);
}

// The file is read before the page is resized, so a missing or unreadable layout leaves the size
// alone. A model of 700 x 210 gives 720 x 230, the default.
bool keyboardPage::loadKeyboardInfo(const QString &model)
{
    if (!isValidModelCode(model))
        return false;
    DDataManager *data = DDataManager::getInstance();
    const QString path = keyLayoutReader::locate(keyLayoutReader::modelFileName(model),
                                                 data->isUserConfig(), data->getAppDirPath());
    QByteArray text;
    if (!keyLayoutReader::readFile(path, &text))
        return false;

    // The picture keeps its own pixels inside the 10 px margin, so layout
    // coordinates are picture coordinates; a model without a usable size
    // keeps the default view.
    const QMap<QString, hidListInfo> models = data->getHidListInfoMap();
    const auto it = models.constFind(model);
    if (it != models.constEnd() && it->SizeWidth > 0 && it->SizeWidth <= maxPictureExtent
        && it->SizeHeight > 0 && it->SizeHeight <= maxPictureExtent) {
        setFixedSize(it->SizeWidth + 2 * margin, it->SizeHeight + 2 * margin);
    }
    return parseKeyboardInfo(text);
}

void keyboardPage::clearLayout()
{
    // The bubble goes first, since it was placed beside a cap about to be deleted.
    destroyKeyTip();
    for (auto &row : m_keyButtons) {
        for (auto &cap : row) {
            // Cells are set to null, so keyButtonAt and the focus list see no deleted cap.
            delete cap;
            cap = nullptr;
        }
    }
    qDeleteAll(m_sideLightButtons);
    m_sideLightButtons.clear();
    m_keyButtonMap.clear();
    m_selectedKeys.clear();
    m_touchedKeys.clear();
    m_currentKey = nullptr;
}

// The flags are reset and the old caps deleted before parsing, so text that fails to parse leaves
// an empty keyboard with every switch off.
bool keyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    // A second layout starts from no switches, as the first did.
    m_hasSideLight = false;
    m_supportOnboard = false;
    m_specialEnter = false;
    m_specialEnterShape = 0;
    m_showOnboardSelect = false;
    clearLayout();

    keyLayoutInfo layout;
    if (!keyLayoutReader::parse(text, &layout))
        return false;

    // Each switch turns on only for the value 1; any other number leaves it off.
    if (layout.sideLightHave == 1)
        m_hasSideLight = true;
    if (layout.supportOnboard == 1)
        m_supportOnboard = true;
    if (layout.specialEnterKey == 1) {
        m_specialEnter = true;
        m_specialEnterShape = layout.specialEnterKeyShape;
    }
    if (layout.showOnboardSelect == 1)
        m_showOnboardSelect = true;

    // Side lights start hidden and are painted by the page; setSideLightVisible shows them.
    for (const sideLightInfoData &led : qAsConst(layout.sideLights)) {
        auto *button = new sideLightButtonCustom(this);
        button->setSize(led.Width, led.Height);
        button->setGeometry(led.PosX + m_sideOffsetX, led.PosY + m_sideOffsetY, led.Width, led.Height);
        button->setPosition(led.PosX, led.PosY);
        button->setIndexAndValidStatus(led.Index, led.validStatus);
        button->setPaintedByParent(true);
        button->hide();
        m_sideLightButtons.append(button);
    }

    const keyInfoData placeholder = placeholderKey();
    for (int row = 0; row < rowCount; ++row) {
        const QList<keyInfoData> &entries = layout.keyRows[row];
        for (int column = 0; column < columnCount; ++column) {
            const keyInfoData &key = column < entries.size() ? entries.at(column) : placeholder;
            m_keyButtons[row][column] = createKeyButton(key, row, column);
        }
    }

    // Emitted once every cell holds a cap, and before the theme reaches the new caps.
    emit sigKeyboardAlreadyLoad();
    applyThemeToKeys();
    return true;
}

keyboardButCustom *keyboardPage::createKeyButton(const keyInfoData &key, int row, int column)
{
    auto *cap = new keyboardButCustom(this);
    cap->setSize(key.Width, key.Height);
    // Key code 40 is the Enter cap; its notch is 9 x 23 for the models listed in
    // hasNarrowEnterNotch and 10 x 30 for the others.
    if (key.Dec == 40) {
        cap->setSpecialEnter(m_specialEnter);
        if (m_specialEnter) {
            cap->setSpecialEnterShape(1);
            if (hasNarrowEnterNotch(m_model))
                cap->setEnterNotch(9, 23);
            else
                cap->setEnterNotch(10, 30);
        }
    }
    cap->setGeometry(key.PosX + margin, key.PosY + margin, key.Width, key.Height);
    cap->setPosition(key.PosX + margin, key.PosY + margin);
    cap->setSelectStatus(false, false);
    cap->setKeyInfo(key.Dec, keyLayoutReader::printedCharacter(key));
    cap->setRowColumn(row, column);
    // Keyed by code: a later cap with the same code replaces the earlier one in the map, while the
    // earlier one stays in its matrix cell.
    m_keyButtonMap.insert(key.Dec, cap);
    connect(cap, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
    connect(cap, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
    connect(cap, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
    cap->show();
    return cap;
}

// Built from the code map, so each key code yields one row and column.
QMap<int, keyMatrixPosition> keyboardPage::getKeyPositionMap() const
{
    QMap<int, keyMatrixPosition> positions;
    for (auto it = m_keyButtonMap.cbegin(); it != m_keyButtonMap.cend(); ++it)
        if (const keyboardButCustom *cap = it.value())
            positions.insert(it.key(), {cap->getRow(), cap->getColumn()});
    return positions;
}

// Out-of-range cells give null, as do cells emptied by clearLayout.
keyboardButCustom *keyboardPage::keyButtonAt(int row, int column) const
{
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount)
        return nullptr;
    return m_keyButtons[row][column];
}

void keyboardPage::applyThemeToKeys()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QColor clicked = themeColorInfo::colourOf(theme.DeviceKeyClickedColor);
    const QColor custom = themeColorInfo::colourOf(theme.DeviceKeyHaveCustomColor);
    for (auto &row : m_keyButtons) {
        for (keyboardButCustom *cap : row) {
            if (cap)
                cap->setThemeColors(clicked, custom);
        }
    }
}

void keyboardPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_fontFamily = theme.TextFont;
    const QColor band = themeColorInfo::colourOf(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setDragAreaColor(band.red(), band.green(), band.blue());
    // The caps only take the theme once a layout has created them.
    if (!m_keyButtonMap.isEmpty())
        applyThemeToKeys();
}

void keyboardPage::setKeyClickDisabled(bool disabled)
{
    m_keyClickDisabled = disabled;
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_customLightMode = on;
    m_dragArea->setVisible(on);
    // Leaving the editor drops its selection and band marks before the caps change view.
    if (!on)
        clearSelectedKeys();
    for (keyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setCustomLightView(on);
}

void keyboardPage::setCustomKeyView(bool showCurrentKey, bool keyView)
{
    for (auto &row : m_keyButtons) {
        for (keyboardButCustom *cap : row) {
            if (cap)
                cap->setKeyView(keyView);
        }
    }
    // Only the current key's select mark follows showCurrentKey; the other caps keep theirs.
    if (m_currentKey)
        m_currentKey->setSelectStatus(showCurrentKey, true);
}

void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::hideKeyTips()
{
    // The loop walks backwards, so removeAt does not shift entries still to be visited. Null
    // entries are dropped; hidden tips stay listed.
    for (int i = m_openTips.size() - 1; i >= 0; --i) {
        QWidget *tip = m_openTips.at(i);
        if (!tip) {
            m_openTips.removeAt(i);
        } else if (tip->isVisible()) {
            tip->hide();
            m_openTips.removeAt(i);
        }
    }
}

void keyboardPage::setSideLightVisible(bool on)
{
    if (!m_hasSideLight)
        return;
    for (sideLightButtonCustom *button : qAsConst(m_sideLightButtons)) {
        // Showing takes only side lights whose valid status is 1; hiding takes all of them.
        if (!on)
            button->hide();
        else if (button->getValidStatus() == 1)
            button->show();
    }
}

void keyboardPage::clearSelectedKeys()
{
    m_selectedKeys.clear();
    // The touched list is cleared, not the selected one, so keys a click took out of the selection
    // lose their band mark as well.
    for (keyboardButCustom *cap : qAsConst(m_touchedKeys)) {
        cap->setSelectStatus(false, true);
        cap->setInDragBand(false);
    }
    m_touchedKeys.clear();
}

void keyboardPage::setSelectedKeysColor(int r, int g, int b)
{
    if (m_selectedKeys.isEmpty())
        return;
    // Each part is bounded and the alpha set to 180: (300, -5, 128) gives (255, 0, 128, 180).
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 180);
    for (keyboardButCustom *cap : qAsConst(m_selectedKeys))
        cap->setLightColor(color);
    emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors)
{
    m_colorShowArea->setColorBuildUp(positions, colors);
}

void keyboardPage::onKeyButtonClicked()
{
    auto *cap = qobject_cast<keyboardButCustom *>(sender());
    if (!cap)
        return;
    // The arrow-key focus follows the clicked cap, whatever the click does next.
    m_keyFocus->setCurrent(cap);
    // With key clicks off, a click only toggles the key in the editor's selection, and it does
    // nothing outside custom-light mode.
    if (m_keyClickDisabled) {
        if (!m_customLightMode)
            return;
        if (cap->isSelected()) {
            m_selectedKeys.removeAll(cap);
            cap->setSelectStatus(false, true);
        } else {
            cap->setSelectStatus(true, true);
            m_selectedKeys.append(cap);
            if (!m_touchedKeys.contains(cap))
                m_touchedKeys.append(cap);
        }
        return;
    }
    // Clicking the current key again, an Fn caption, or codes 38, 39 and 41 on the one listed
    // model leaves the selection as it is and emits nothing.
    if (cap == m_currentKey)
        return;
    if (keyLayoutReader::stripQuotes(cap->getKeyCharacter()) == QLatin1String("Fn"))
        return;
    const int keyDec = cap->getKeyDec();
    if (m_model == QLatin1String("QL7730VRGB") && (keyDec == 38 || keyDec == 39 || keyDec == 41))
        return;
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    cap->setSelectStatus(true, true);
    m_currentKey = cap;
    emit sigKeyboardClicked(keyDec, cap->getKeyCharacter());
}

void keyboardPage::onCustomButMouseEnter()
{
    // No bubble while key clicks are off, which is also when leave leaves bubbles alone.
    if (m_keyClickDisabled)
        return;
    auto *cap = qobject_cast<keyboardButCustom *>(sender());
    if (!cap)
        return;
    // A bubble left over from a missed leave is replaced, not leaked.
    destroyKeyTip();

    auto *tool = new keyboardKeyTool;
    tool->setText(keyLayoutReader::keyName(cap->getKeyDec(), cap->getKeyCharacter()));
    // The bubble takes the theme's background: its text the theme's text colour.
    tool->setTextStyleSheet(QStringLiteral("color: rgb(%1); font: bold 12pt \"%2\";")
                                .arg(DDataManager::getInstance()->getThemeColor().TextDefaultColor, m_fontFamily));
    tool->setWindowOpacity(1);

    // Given no parent, the bubble is a window of its own and can lie outside the page; its 200 x
    // 90 box, with the arrow at 90, is placed at the top centre of the cap.
    m_keyTip = new ArrowWidget(1, nullptr);
    m_keyTip->setFixedSize(200, 90);
    m_keyTip->setArrowPos(90);
    m_keyTip->setContentWidget(tool);
    m_keyTip->makeHoverTip();
    m_keyTip->placeBeside(cap, QPoint(cap->width() / 2, 0));
    m_keyTip->show();
    m_openTips.append(m_keyTip.data());
}

void keyboardPage::onCustomButMouseLeave()
{
    if (m_keyClickDisabled || !m_keyTip)
        return;
    destroyKeyTip();
}

void keyboardPage::destroyKeyTip()
{
    if (!m_keyTip)
        return;
    m_keyTip->hide();
    // The bubble leaves the open list before it is deleted, and the pointer is cleared after.
    m_openTips.removeAll(m_keyTip.data());
    delete m_keyTip.data();
    m_keyTip = nullptr;
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // The previous band's marks are cleared before the new rectangle is tested.
    for (keyboardButCustom *cap : qAsConst(m_touchedKeys)) {
        cap->setSelectStatus(false, true);
        cap->setInDragBand(false);
    }
    qDebug().noquote() << "-------------------------------- startX:" << startX << " startY:" << startY
                       << " endX:" << endX << " endY:" << endY;
    m_selectedKeys.clear();

    // The corners are ordered, so a drag in any direction gives the same box; start (100, 50) and
    // end (20, 80) give left 20, right 100, top 50, bottom 80.
    const int left = qMin(startX, endX);
    const int right = qMax(startX, endX);
    const int top = qMin(startY, endY);
    const int bottom = qMax(startY, endY);
    for (keyboardButCustom *cap : qAsConst(m_keyButtonMap)) {
        // Placeholders are not keys: their cell must not enter a custom light.
        if (cap->size().isEmpty())
            continue;
        // The stored position already includes the margin, so a key at layout PosX 30 has position
        // 40 and is tested at x 50; the bounds are inclusive.
        const int x = cap->getPosX() + margin;
        const int y = cap->getPosY() + margin;
        if (x < left || x > right || y < top || y > bottom)
            continue;
        cap->setSelectStatus(true, true);
        cap->setInDragBand(true);
        m_selectedKeys.append(cap);
        if (!m_touchedKeys.contains(cap))
            m_touchedKeys.append(cap);
    }
}

void keyboardPage::onDragAreaMousePress()
{
}
