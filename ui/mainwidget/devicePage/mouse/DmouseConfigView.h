/*
 * Declares the DPI tab widget of the mouse page. Only Qt container and widget headers are
 * included; every other type is forward-declared. The view works on a profile file path and an
 * xmlInterface given through setProfileFile, and on a profile index given through setProfileIndex.
 * It keeps the level rows twice: as an ordered list and in a map keyed by int, with at most one
 * row held as selected.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class BasicColorArea;
class DDpiConfigListItem;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QVBoxLayout;
class SVColorArea;
class xmlInterface;

// The mouse's DPI tab: the profile's levels as rows with the X and Y sliders
// under them, and a colour editor for the selected level. Every change goes
// into the profile file first and is then announced with
// sigDpiConfigChanged(), which the device page answers with the DPI report.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
    friend class TestMouseDpi;

public:
    explicit DmouseConfigView(QWidget *parent = nullptr);

    void setProfileFile(const char *profileFilePath, xmlInterface *xml);
    // Only stores the index; nothing is reloaded here, so a load call has to follow for the rows
    // to show that profile.
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    void loadDpiConfig();
    void loadDpiItems();
    void stepDpiLoop();
    void setEnableXYVisible(bool visible);
    void saveDpiItem(DDpiConfigListItem *item);
    void applyTheme();
    void retranslate();

    // Returns the stored path as a QString, whatever form it was handed in as.
    QString getProfileFile() const { return m_profileFilePath; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    int getProfileIndex() const { return m_profileIndex; }
    int getUsingIndex() const { return m_usingIndex; }
    // Returns the list by value, so a caller that edits it leaves the view's own rows untouched.
    QList<DDpiConfigListItem *> getItems() const { return m_itemList; }
    DDpiConfigListItem *getSelectedItem() const { return m_selectedItem; }

signals:
    // Emitted after the profile file has been written, so a handler reads the new values from the
    // file.
    void sigDpiConfigChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyDivider();

private slots:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int ValueX);
    void onSetValueY(int ValueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(const QColor &color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

private:
    void buildForm();
    void retranslateForm();
    void setRangeLabels();
    void showCurrentColor(const QColor &color);
    void rgbEditChanged(QLineEdit *edit, const QString &text);
    void applyRgbEdits();
    void selectItem(DDpiConfigListItem *item);
    // Gives the profile file path in the std::string form the xmlInterface calls take.
    std::string storePath() const;
    // Gives the profile index as the byte text used as the profile key.
    QByteArray profileKey() const;
    // Turns the text of an R, G or B edit into a number.
    static int editNumber(const QString &text);

    // Index of the level the profile marks as in use.
    int m_usingIndex = 0;
    // Profile keys start at 1, as the first profile written to a new device file is "1".
    int m_profileIndex = 1;
    SVColorArea *m_svColorArea = nullptr;
    BasicColorArea *m_basicColorArea = nullptr;
    // True while the mouse is held down on the saturation/value area, as reported to
    // onSVColorAreaMouseIsPress.
    bool m_svMousePressed = false;
    // The colour components currently shown for the selected level.
    int m_colorR = 0;
    int m_colorG = 0;
    int m_colorB = 0;
    int m_lastRgbValue = 0;
    // Kept whole: a cut path would name another file.
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    QVBoxLayout *m_itemLayout = nullptr;
    QList<DDpiConfigListItem *> m_itemList;
    // Rows keyed by int, kept beside m_itemList for lookup by key.
    QMap<int, DDpiConfigListItem *> m_itemMap;
    DDpiConfigListItem *m_selectedItem = nullptr;
    // Default step and default X/Y bounds for the DPI values, in the units the sliders use.
    int m_dpiStep = 100;
    int m_dpiXMin = 2;
    int m_dpiXMax = 50;
    int m_dpiYMin = 2;
    int m_dpiYMax = 50;

    QFrame *m_frame = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollContents = nullptr;
    QFrame *m_frameDpiColor = nullptr;
    QFrame *m_frameBottomXY = nullptr;
    QFrame *m_frameBottomRight = nullptr;
    QFrame *m_frameXYnum = nullptr;
    QFrame *m_frame9 = nullptr;
    QFrame *m_frame6 = nullptr;
    QFrame *m_frameY = nullptr;
    QFrame *m_frameColor = nullptr;
    QFrame *m_frameSelectColor = nullptr;
    QWidget *m_widgetBasicColor = nullptr;
    QCheckBox *m_checkBoxEnableXY = nullptr;
    QLabel *m_labelEnableXY = nullptr;
    QLabel *m_labelX = nullptr;
    QLabel *m_labelY = nullptr;
    QLabel *m_labelR = nullptr;
    QLabel *m_labelG = nullptr;
    QLabel *m_labelB = nullptr;
    QLabel *m_labelMin = nullptr;
    QLabel *m_labelMax = nullptr;
    QSlider *m_sliderX = nullptr;
    QSlider *m_sliderY = nullptr;
    QLineEdit *m_lineEditR = nullptr;
    QLineEdit *m_lineEditG = nullptr;
    QLineEdit *m_lineEditB = nullptr;
};
