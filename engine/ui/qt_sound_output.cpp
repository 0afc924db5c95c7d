// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/ui/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {
// A sound counts as ended this long after it began, past its length.
constexpr qint64 kEndSlackMs = 20;
// Silence played after every sound, so stopping the sink drops silence and not the sound's end.
constexpr qint64 kTrailingSilenceMs = 250;
// How long an ended sound may drain its trailing silence before it is closed.
constexpr int kTailMs = 3'000;
// A wave header holds a handful of chunks before the data; more than this is not a file worth reading on.
constexpr int kMostChunks = 64;

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

bool readExactly(QIODevice& device, char* into, qint64 size)
{
    return device.read(into, size) == size;
}

bool skipExactly(QIODevice& device, qint64 size)
{
    return device.skip(size) == size;
}

QAudioFormat::SampleFormat sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == kFormatPcm && bits == 8)
        return QAudioFormat::UInt8;
    if (tag == kFormatPcm && bits == 16)
        return QAudioFormat::Int16;
    if (tag == kFormatPcm && bits == 32)
        return QAudioFormat::Int32;
    if (tag == kFormatFloat && bits == 32)
        return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}

// One sound being played: the sink and the samples it reads, silence appended.
class Voice final : public QObject
{
public:
    Voice(const QAudioDevice& device, const WaveSound& wave, int volume, QObject* parent) : QObject(parent)
    {
        const qint64 silenceFrames = wave.format.sampleRate() * kTrailingSilenceMs / 1000;
        const char zero = wave.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        m_bytes = wave.samples + QByteArray(silenceFrames * wave.format.bytesPerFrame(), zero);
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(device, wave.format, this);
        // The sink's own volume scales the samples' level, under the system's volume for the program.
        if (volume < SoundCue::kFullVolume)
            m_sink->setVolume(qreal(std::max(volume, 0)) / SoundCue::kFullVolume);
    }
    ~Voice() override { silence(); }

    QAudioSink* sink() const { return m_sink; }
    void play() { m_sink->start(&m_buffer); }
    void silence()
    {
        if (m_sink->state() != QAudio::StoppedState)
            m_sink->stop();
    }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QAudioSink* m_sink = nullptr;
};
} // namespace

QtSoundOutput::QtSoundOutput(QObject* parent) : SoundOutput(parent)
{
    m_guard = new QTimer(this);
    m_guard->setSingleShot(true);
    m_guard->setTimerType(Qt::PreciseTimer);
    connect(m_guard, &QTimer::timeout, this, [this] { finish(m_id, true); });
}

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

void QtSoundOutput::start(quint64 id, const SoundCue& cue)
{
    cutOff();
    m_id = id;
    QFile file(cue.source);
    const std::optional<WaveSound> wave = file.open(QIODevice::ReadOnly) ? readWave(file) : std::optional<WaveSound>();
    const QAudioDevice device = wave ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    if (!wave || device.isNull() || !device.isFormatSupported(wave->format)) {
        reportLater(id, false);
        return;
    }
    auto* voice = new Voice(device, *wave, cue.volume, this);
    m_voice = voice;
    connect(voice->sink(), &QAudioSink::stateChanged, this, [this, id, voice](QAudio::State state) {
        if (state == QAudio::IdleState)
            finish(id, true); // ran dry: even the trailing silence has gone out
        else if (state == QAudio::StoppedState && voice->sink()->error() != QAudio::NoError)
            finish(id, false);
    });
    voice->play();
    if (m_voice != voice)
        return; // it failed and reported so from within
    if (voice->sink()->error() != QAudio::NoError && voice->sink()->error() != QAudio::UnderrunError) {
        reportLater(id, false);
        return;
    }
    m_guard->start(static_cast<int>(wave->durationMs + kEndSlackMs));
}

void QtSoundOutput::stop()
{
    cutOff();
    for (const QPointer<QObject>& tail : std::as_const(m_tails))
        delete tail.data();
    m_tails.clear();
}

void QtSoundOutput::cutOff()
{
    m_guard->stop();
    m_id = 0;
    if (auto* voice = static_cast<Voice*>(std::exchange(m_voice, nullptr))) {
        disconnect(voice->sink(), nullptr, this, nullptr);
        voice->silence();
        voice->deleteLater(); // this may run inside one of its own signals
    }
}

void QtSoundOutput::finish(quint64 id, bool played)
{
    if (id == 0 || id != m_id)
        return;
    m_guard->stop();
    m_id = 0;
    if (auto* voice = static_cast<Voice*>(std::exchange(m_voice, nullptr))) {
        disconnect(voice->sink(), nullptr, this, nullptr);
        if (played && voice->sink()->state() == QAudio::ActiveState) {
            // Its length has passed; let it drain its trailing silence while whatever comes next starts.
            m_tails.removeAll(nullptr);
            m_tails.append(voice);
            connect(voice->sink(), &QAudioSink::stateChanged, voice, [voice](QAudio::State state) {
                if (state != QAudio::ActiveState)
                    voice->deleteLater();
            });
            QTimer::singleShot(kTailMs, voice, [voice] { voice->deleteLater(); });
        } else {
            voice->silence();
            voice->deleteLater();
        }
    }
    if (played)
        emit ended(id);
    else
        emit failed(id);
}

void QtSoundOutput::reportLater(quint64 id, bool played)
{
    // Reported from the event loop, as a sound that plays would be, and ignored if another sound starts first.
    QMetaObject::invokeMethod(
        this, [this, id, played] { finish(id, played); }, Qt::QueuedConnection);
}

std::optional<WaveSound> QtSoundOutput::readWave(QIODevice& device)
{
    char riff[12];
    if (!readExactly(device, riff, sizeof riff) || QByteArrayView(riff, 4) != "RIFF" ||
        QByteArrayView(riff + 8, 4) != "WAVE")
        return std::nullopt;
    QAudioFormat format;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        char header[8];
        if (!readExactly(device, header, sizeof header))
            return std::nullopt;
        const QByteArrayView id(header, 4);
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 padded = qint64(size) + (size & 1);
        if (id == "fmt ") {
            char fmt[40] = {};
            if (size < 16 || !readExactly(device, fmt, std::min<qint64>(size, sizeof fmt)))
                return std::nullopt;
            quint16 tag = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 blockAlign = qFromLittleEndian<quint16>(fmt + 12);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            if (tag == kFormatExtensible && size >= 40)
                tag = qFromLittleEndian<quint16>(fmt + 24); // the sub-format's first two bytes
            const QAudioFormat::SampleFormat sample = sampleFormat(tag, bits);
            if (sample == QAudioFormat::Unknown || channels < 1 || channels > 8 || rate < 1000 || rate > 384'000 ||
                blockAlign != channels * bits / 8)
                return std::nullopt;
            format.setSampleFormat(sample);
            format.setChannelCount(channels);
            format.setSampleRate(int(rate));
            if (!skipExactly(device, padded - std::min<qint64>(size, sizeof fmt)))
                return std::nullopt;
            continue;
        }
        if (id == "data") {
            if (!format.isValid() || size > kLargestWave)
                return std::nullopt;
            QByteArray samples = device.read(size);
            samples.truncate(samples.size() - samples.size() % format.bytesPerFrame());
            if (samples.isEmpty())
                return std::nullopt;
            const qint64 frames = samples.size() / format.bytesPerFrame();
            return WaveSound{format, samples, frames * 1000 / format.sampleRate()};
        }
        if (!skipExactly(device, padded))
            return std::nullopt;
    }
    return std::nullopt;
}
