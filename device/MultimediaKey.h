#pragma once

// Values of a multimedia assignment and where each lands in the three
// multimedia bytes the device is answered with.
enum MultimediaKey {
    volAdd = 0,
    volLower = 1,
    mute = 2,
    playOrPause = 3,
    next = 4,
    previous = 5,
    videoStop = 6,
    Player = 8,
    Calculator = 9,
    Computer = 10,
    Browser = 11,
    Email = 12,
};

// Byte positions within the multimedia answer.
enum MultimediaByte { MediaByte = 0, BrowserByte = 1, ToolsByte = 2 };

struct MultimediaTarget
{
    int byteIndex;
    unsigned char bit;
};

// Values outside the table set nothing (bit 0 of the Browser byte).
inline MultimediaTarget multimediaTarget(int value)
{
    switch (value) {
    case volAdd: return {MediaByte, 1};
    case volLower: return {MediaByte, 2};
    case mute: return {MediaByte, 4};
    case playOrPause: return {MediaByte, 8};
    case next: return {MediaByte, 16};
    case previous: return {MediaByte, 32};
    case videoStop: return {MediaByte, 64};
    case 7: return {MediaByte, 128};
    case Player: return {ToolsByte, 1};
    case Calculator: return {ToolsByte, 4};
    case Computer: return {ToolsByte, 16};
    case Browser: return {BrowserByte, 8};
    case Email: return {BrowserByte, 1};
    default: return {BrowserByte, 0};
    }
}
