#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

class FrequencySpectrum;

// Shares the keyboard's key columns out among frequency bands and turns a
// spectrum into one level per band, then into a lit height per column group.
class MusicBandMap
{
public:
    static constexpr int MatrixColumns = 22;
    static constexpr int MatrixRows = 6;

    struct BandLevel
    {
        double level = 0.0;
        bool clipped = false;
    };

    // The number of key columns a layout of that many keys has.
    static int keyColumns(int keyCount);
    // Lit height 0..5 of a band level.
    static int thresholdLevel(double level);

    // The model "QL7730VRGB" has room for only seven bands, whatever is asked.
    void init(const QString &model, int keyCount, int bandCount, double lowFrequency, double highFrequency);

    int keyCount() const { return m_keyCount; }
    int bandCount() const { return m_bandLevels.size(); }
    double lowFrequency() const { return m_low; }
    double highFrequency() const { return m_high; }
    // 22 entries: the width of each band, 0 past the last band.
    QList<int> columnsPerBand() const { return m_columnsPerBand; }
    // The band of each key column 0..21.
    QList<int> columnMap() const { return m_columnMap; }
    int bandOfColumn(int column) const;
    // Always a valid band (0 when there is none).
    int bandIndex(double frequency) const;

    // Each band takes the loudest bin that falls in it, between the limits.
    void setSpectrum(const FrequencySpectrum &spectrum);
    const QVector<BandLevel> &bandLevels() const { return m_bandLevels; }

    using ColumnLevelSetter = std::function<void(int level, int firstColumn, int width)>;
    // Calls the setter once per band of non-zero width, bands in order.
    void applyBandLevels(const ColumnLevelSetter &setColumnLevel) const;

private:
    int m_keyCount = 0;
    double m_low = 0.0;
    double m_high = 0.0;
    QVector<BandLevel> m_bandLevels;
    QList<int> m_columnsPerBand;
    QList<int> m_columnMap;
};
