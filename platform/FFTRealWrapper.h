#pragma once

// A 4096-point real FFT. The output holds the real parts of bins 0..2048 at
// their own index and the imaginary parts of bins 1..2047 at 2048 + bin, the
// layout the spectrum code reads.
class FFTRealWrapper
{
public:
    static constexpr int Points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // Reads exactly Points floats and writes exactly Points floats.
    void calculateFFT(float *output, const float *input);

private:
    void makePlan();

    struct Plan;
    Plan *m_plan;
};
