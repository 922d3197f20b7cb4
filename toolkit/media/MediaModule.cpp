#include "MediaModule.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

MediaDevice::Status statusOf(QMediaPlayer::MediaStatus s)
{
    using S = MediaDevice::Status;
    switch (s) {
    case QMediaPlayer::NoMedia:
        return S::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return S::Loading;
    case QMediaPlayer::LoadedMedia:
        return S::Loaded;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
        return S::Buffering;
    case QMediaPlayer::BufferedMedia:
        return S::Buffered;
    case QMediaPlayer::EndOfMedia:
        return S::EndOfMedia;
    case QMediaPlayer::InvalidMedia:
        break;
    }
    return S::Invalid;
}

class Device : public MediaDevice
{
public:
    explicit Device(Events events) : events_(std::move(events))
    {
        player_.setAudioOutput(&audio_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus s) { events_.status(statusOf(s)); });
        QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_,
                         [this](qint64 at) { events_.position(at); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this] { events_.error(); });
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &player_,
                         [this](const QVideoFrame& frame) {
                             frame_ = frame;
                             converted_ = QImage();
                             events_.frame(frame.isValid());
                         });
    }

    ~Device() override
    {
        // The device stops sending pictures before the sink they go to is gone.
        player_.stop();
        player_.setVideoSink(nullptr);
    }

    void setSource(const QString& path) override
    {
        player_.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    bool hasSource() const override { return player_.source().isValid(); }
    void setPictureWanted(bool wanted) override { player_.setVideoSink(wanted ? &sink_ : nullptr); }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    void setPosition(qint64 ms) override { player_.setPosition(ms); }
    qint64 position() const override { return player_.position(); }
    qint64 duration() const override { return player_.duration(); }
    State state() const override
    {
        switch (player_.playbackState()) {
        case QMediaPlayer::PlayingState:
            return State::Playing;
        case QMediaPlayer::PausedState:
            return State::Paused;
        case QMediaPlayer::StoppedState:
            break;
        }
        return State::Stopped;
    }
    Status status() const override { return statusOf(player_.mediaStatus()); }
    Error error() const override
    {
        switch (player_.error()) {
        case QMediaPlayer::NoError:
            return Error::None;
        case QMediaPlayer::ResourceError:
            return Error::Resource;
        case QMediaPlayer::FormatError:
            return Error::Format;
        case QMediaPlayer::NetworkError:
            return Error::Network;
        case QMediaPlayer::AccessDeniedError:
            return Error::AccessDenied;
        }
        return Error::Resource;
    }
    QString errorString() const override { return player_.errorString(); }
    bool hasVideo() const override { return player_.hasVideo(); }
    QSize videoSize() const override { return sink_.videoSize(); }
    QImage picture() const override
    {
        if (converted_.isNull() && frame_.isValid())
            converted_ = frame_.toImage();
        return converted_;
    }
    double frameRate() const override
    {
        return player_.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    }

private:
    Events events_;
    QVideoFrame frame_;
    mutable QImage converted_;
    // Declared so that the player, which sends to the others, goes first.
    QVideoSink sink_;
    QAudioOutput audio_;
    QMediaPlayer player_;
};

class Module : public QObject, public MediaModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MediaModule_iid)
    Q_INTERFACES(MediaModule)

public:
    std::unique_ptr<MediaDevice> createDevice(MediaDevice::Events events) override
    {
        return std::make_unique<Device>(std::move(events));
    }
};

} // namespace

#include "MediaModule.moc"
