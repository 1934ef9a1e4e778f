/*
 * Page that makes a key type a text. The editor's text is capped to what the fixed
 * customKeyInfo::Value field can hold and kept in m_text. OK saves it as an OperateText item
 * unless the key already holds exactly that text. loadKeyFunction clears and focuses the editor,
 * then shows the stored text when the key holds one of this kind. The event filter only logs the
 * editor's focus changes and passes every event on.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"

#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

// The field's size less one byte, the room a terminated C string needs. For example, a 256-byte
// field would allow 255 bytes of UTF-8.
const int DKeyWithTextPage::maxTextBytes = int(sizeof(customKeyInfo::Value)) - 1;

namespace {

// The text as the stored field keeps it: at most maxTextBytes of UTF-8,
// cut between characters.
QString fieldSized(const QString &text)
{
    customKeyInfo record;
    // The round trip through a real field applies the same cut the store will, so the editor and
    // the disk agree on the text.
    fixedTextCopy(record.Value, text);
    return fixedTextRead(record.Value);
}

} // namespace

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DKeyWithTextPage"));
    resize(216, 554);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    QVBoxLayout *inner = addPanel(column, "frame_10", "verticalLayout_13");
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_8"));
    inner->addWidget(m_title);
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("textEdit_keyText"));
    // Plain text only, so pasted formatting never reaches toPlainText or the store.
    m_editor->setAcceptRichText(false);
    m_editor->verticalScrollBar()->setStyleSheet(styleSheetColours::normalise(QStringLiteral(
        "QScrollBar:vertical{width:4px;background:transparent;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(35,35,35);border-radius:4px;}")));
    inner->addWidget(m_editor);
    column->addWidget(createButtonFrame(&m_ok, &m_cancel));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Lets eventFilter see the editor's focus events.
    m_editor->installEventFilter(this);
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DKeyWithTextPage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("Text"));
    m_editor->setPlaceholderText(tr("Enter text ..."));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyWithTextPage::applyTheme()
{
    setStyleSheet(styleSheetColours::normalise(textBoxPageSheet()));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}

void DKeyWithTextPage::clearText()
{
    m_editor->clear();
}

void DKeyWithTextPage::loadKeyFunction()
{
    m_editor->clear();
    // Focus goes to the editor so the user can type at once.
    m_editor->setFocus();
    const customKeyInfo item = readKeyItem();
    if (holdsKind(item, OperateText))
        m_editor->setPlainText(fixedTextRead(item.Value));
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const QString text = m_editor->toPlainText();
    const QString kept = fieldSized(text);
    // The lengths are compared as QStrings. A cut drops whole characters, so a shorter result
    // means the text went over the byte limit.
    if (kept.size() != text.size()) {
        // Cut here rather than let the store shorten it unseen; the cut
        // comes back through this slot.
        m_editor->setPlainText(kept);
        // setPlainText moves the cursor to the start, so it is put back at the end where typing
        // continues.
        m_editor->moveCursor(QTextCursor::End);
        return;
    }
    // Only text that fits reaches m_text, so OK never saves more than the field holds.
    m_text = text;
    qDebug().noquote() << "----------------on_textEdit_keyText_textChanged:-----------------strText:" << m_text;
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    // An empty text is never saved.
    if (m_text.isEmpty())
        return;
    // Compared with what this key holds, so the same text still reaches a
    // second key.
    const customKeyInfo item = readKeyItem();
    if (holdsKind(item, OperateText) && fixedTextRead(item.Value) == m_text)
        return;
    saveKeyItem(OperateText, m_text);
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::FocusIn)
            qDebug().noquote() << "------------------------------ KeyWithText [FocusIn] --------------------------";
        else if (event->type() == QEvent::FocusOut)
            qDebug().noquote() << "------------------------------ KeyWithText [FocusOut] --------------------------";
    }
    // The event is never consumed here; the base handles it as usual.
    return DKeyFunctionPageBase::eventFilter(watched, event);
}
