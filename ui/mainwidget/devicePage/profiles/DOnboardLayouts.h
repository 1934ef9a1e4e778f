#pragma once

#include <QObject>

class DDevicePage;

// Whole-layer changes of the current on-board configuration: the fast
// layouts, cleaning a layer, making a key the FN1 key and the factory
// restore. The FN1 key is kept the same in both layers.
class DOnboardLayouts : public QObject
{
    Q_OBJECT
public:
    enum Kind { QWERTY = 1, Mac = 2, Dvorak = 3 };
    // A fast-layout resource holds one configuration of at most this many
    // items; a larger one is no layout of ours.
    static constexpr int maxLayoutItems = 1024;

    explicit DOnboardLayouts(DDevicePage &page);

    // False, with nothing changed, when the model's resource is missing or
    // is no layout.
    bool applyOnboardFastLayout(int kind);

public slots:
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigCleanLayer();
    void setFn1Key();
    void restoreFactorySettings();

private:
    bool isPad() const;
    // Drops the FN1 key from the other layer, except the pad's Fn key.
    void dropFn1FromOtherLayer(bool keepInThisLayer);
    void toast(const QString &text);

    DDevicePage &m_page;
};
