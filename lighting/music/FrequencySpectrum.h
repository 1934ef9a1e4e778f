#pragma once

#include <QMetaType>

#include <vector>

// The loudness of one block of audio by frequency, one element per FFT bin.
class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0;  // bin centre in Hz
        double amplitude = 0.0;  // 0.0 .. 1.0
        double phase = 0.0;      // not computed
        bool clipped = false;    // the amplitude was cut down to 1.0
    };

    explicit FrequencySpectrum(int numPoints = 0);

    void reset();
    int count() const { return static_cast<int>(m_elements.size()); }
    Element &operator[](int index) { return m_elements[static_cast<size_t>(index)]; }
    const Element &operator[](int index) const { return m_elements[static_cast<size_t>(index)]; }

    using const_iterator = std::vector<Element>::const_iterator;
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

private:
    std::vector<Element> m_elements;
};

Q_DECLARE_METATYPE(FrequencySpectrum)
