#pragma once

#include "config/colorInfoData.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class DCustomLightListItem;
class DDevicePage;
class DLightModeColumn;

// The custom per-key light layouts of the device page's lighting view (key
// effect Custom): the list of the profile's layouts, painting keys, the two
// keyboard slots that hold the layouts in use, and the 0x09 transfers that
// fill a slot.
class DDeviceCustomLights : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceCustomLights(DDevicePage &page);

    static constexpr int rows = 6;
    static constexpr int columns = 22;
    static constexpr int keysPerPacket = 18;
    // The keyboard's slot for a layout shown but not in use.
    static constexpr int unusedSlot = 2;

    // Shows the list (Custom chosen) or hides it.
    void showList(bool on);
    void buildCustomLightList();
    void clearCustomLightRows();
    void applyCustomLightLayout(const QString &ledIndex, int slot, bool clearOnly);
    void sendCustomLightColors(int slot);
    int writeCustomLedPacket(int slot, int packetIndex, const QByteArray &colours);
    // OK with Custom: the painted keys into the current layout, then to the keyboard.
    void confirmLayout(const colorInfoData &record);
    // A look change in the editor paints the selected keys.
    void paintSelectedKeys(const colorInfoData &record);

    QList<DCustomLightListItem *> rowsShown() const { return m_customLightItemList; }
    DCustomLightListItem *currentRow() const { return m_currentCustomLightItem; }
    // The column of effects the list lies in.
    DLightModeColumn *column() const { return m_column; }
    // The report of one packet: slot, index, the colour bytes (at most 54).
    static QByteArray customLedPacket(int slot, int packetIndex, const QByteArray &colours);

public slots:
    void onUpdateCustomLight();
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onCustomLightUsingStatus(bool isUsing);

private:
    static bool holdsSlot(const DCustomLightListItem *row);
    int slotOf(const DCustomLightListItem *row) const;
    void setRowUsing(DCustomLightListItem *row, bool on, int slot);
    void selectRow(DCustomLightListItem *row);
    void darkenKeys();
    void paintLayout(const QString &ledIndex, int alpha);
    void loadEngineFromKeys();
    void setKeyColour(int row, int column, const QColor &colour);

    DDevicePage &m_page;
    DLightModeColumn *m_column = nullptr;
    QList<DCustomLightListItem *> m_customLightItemList;
    DCustomLightListItem *m_currentCustomLightItem = nullptr;
    // The layout's colours as painted: the caps show them dimmed by the
    // effect's brightness, so they are kept here for storing and sending.
    QColor m_keyColours[rows][columns];
};
