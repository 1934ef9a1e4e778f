/*
 * Divides the key columns among frequency bands in init, then for each spectrum keeps the loudest
 * bin of each band and gives each band's column group a lit height. setSpectrum and
 * applyBandLevels rely on the band count and column tables that init builds; with no bands they do
 * nothing.
 */
#include "lighting/music/MusicBandMap.h"

#include "lighting/music/FrequencySpectrum.h"

#include <QDebug>

#include <cmath>

int MusicBandMap::keyColumns(int keyCount)
{
    switch (keyCount) {
    case 34:
        return 7;
    case 61:
    case 63:
        return 15;
    case 84:
        return 16;
    case 87:
        return 18;
    case 98:
        return 19;
    // Any other key count is taken to fill the whole 22-column matrix.
    default:
        return MatrixColumns;
    }
}

int MusicBandMap::thresholdLevel(double level)
{
    // NaN fails every comparison, so it is caught here. For example 0.3 gives 2, and anything from
    // 0.7 up, clipped 1.0 included, gives 5.
    if (level < 0.1 || std::isnan(level))
        return 0;
    if (level < 0.25)
        return 1;
    if (level < 0.4)
        return 2;
    if (level < 0.55)
        return 3;
    if (level < 0.7)
        return 4;
    return 5;
}

void MusicBandMap::init(const QString &model, int keyCount, int bandCount, double lowFrequency, double highFrequency)
{
    if (model == QLatin1String("QL7730VRGB"))
        bandCount = 7;
    bandCount = qMax(0, bandCount);
    m_keyCount = keyCount;
    m_bandLevels = QVector<BandLevel>(bandCount);
    m_low = lowFrequency;
    m_high = highFrequency;
    m_columnsPerBand.clear();
    m_columnMap.clear();

    // Example: 87 keys give 18 columns; with 5 bands base is 3 and extra 3, firstWide is 2 - 1 =
    // 1, so bands 1..3 take 4 columns and the widths are 3, 4, 4, 4, 3.
    const int cols = keyColumns(keyCount);
    const int base = bandCount > 0 ? cols / bandCount : 0;
    const int extra = bandCount > 0 ? cols % bandCount : 0;
    // The wider bands sit in the middle of the keyboard.
    const int firstWide = bandCount / 2 - extra / 2;
    for (int band = 0; band < bandCount; ++band) {
        const bool wide = extra != 0 && band >= firstWide && band < firstWide + extra;
        m_columnsPerBand.append(wide ? base + 1 : base);
    }
    // Padded with zero widths up to 22 entries; with more than 22 bands there is one entry per
    // band.
    while (m_columnsPerBand.size() < MatrixColumns)
        m_columnsPerBand.append(0);

    for (int band = 0; band < bandCount && m_columnMap.size() < MatrixColumns; ++band) {
        for (int i = 0; i < m_columnsPerBand.at(band) && m_columnMap.size() < MatrixColumns; ++i)
            m_columnMap.append(band);
    }
    // Columns past the last band, 18..21 in the example above, read as band 0.
    while (m_columnMap.size() < MatrixColumns)
        m_columnMap.append(0);

    qDebug() << "------------- Init [Musical Rhythm] Over ---------------";
}

int MusicBandMap::bandOfColumn(int column) const
{
    if (column < 0 || column >= m_columnMap.size())
        return 0;
    return m_columnMap.at(column);
}

int MusicBandMap::bandIndex(double frequency) const
{
    const int bands = m_bandLevels.size();
    if (bands <= 0 || !(m_high > m_low))
        return 0;
    // Example: limits 20 and 20020 with 10 bands give a width of 2000, and 5000 Hz gives index
    // 2.49, band 2.
    const double width = (m_high - m_low) / bands;
    const double index = (frequency - m_low) / width;
    // Below the low limit or NaN falls to band 0; at or above the high limit the index is held at
    // the last band.
    if (!(index > 0.0))
        return 0;
    return qMin(static_cast<int>(index), bands - 1);
}

void MusicBandMap::setSpectrum(const FrequencySpectrum &spectrum)
{
    for (BandLevel &band : m_bandLevels)
        band = BandLevel();
    if (m_bandLevels.isEmpty())
        return;
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (e.frequency < m_low || e.frequency >= m_high)
            continue;
        BandLevel &band = m_bandLevels[bandIndex(e.frequency)];
        band.level = qMax(band.level, e.amplitude);
        band.clipped = band.clipped || e.clipped;
    }
}

void MusicBandMap::applyBandLevels(const ColumnLevelSetter &setColumnLevel) const
{
    int first = 0;
    // first is the running sum of widths, so the groups sit side by side from column 0 in band
    // order, matching columnMap.
    for (int band = 0; band < m_bandLevels.size() && band < m_columnsPerBand.size(); ++band) {
        const int width = m_columnsPerBand.at(band);
        if (width > 0)
            setColumnLevel(thresholdLevel(m_bandLevels.at(band).level), first, width);
        first += width;
    }
}
