/*
 * Stores a video player's clip, position and play state. Loading applies them at once to a
 * prepared player; otherwise it keeps the time and the play choice in loadTime and playAfterLoad
 * until preparation completes.
 */
#include "qv/save/remember/RememberVideoPlayer.h"

#include "engine/video/VideoPlayer.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/remember/VideoPlayerData.h"

namespace QV {

engine::VideoPlayer* RememberVideoPlayer::Target() {
    if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
    return videoPlayer.get();
}

// Without a video player the record is still written, holding its default values.
std::string RememberVideoPlayer::SaveData() {
    VideoPlayerData data;
    if (const engine::VideoPlayer* player = Target()) {
        data.isPlaying = player->isPlaying();
        data.currentFrame = player->frame();
        data.currentTime = player->time();
        if (saveClipAsset && player->clip)
            data.clipAssetID = AssetLoader::GetAssetInstanceID(player->clip.get());
    }
    return SaveRecord(data);
}

void RememberVideoPlayer::PrepareThen(engine::VideoPlayer& player, bool play, double time) {
    // Both values and the subscription must be in place before Prepare, since the handler reads
    // them when it fires.
    playAfterLoad = play;
    loadTime = time;
    prepared_ = player.prepareCompleted.Subscribe(
        [this](engine::VideoPlayer* source) { OnPrepareCompleted(source); });
    player.Prepare();
}

void RememberVideoPlayer::OnPrepareCompleted(engine::VideoPlayer* player) {
    // Disconnecting makes this a one-time step; a later preparation would otherwise jump back to
    // the old loadTime.
    prepared_.Disconnect();
    player->time(loadTime);
    if (playAfterLoad) {
        player->Play();
    } else {
        player->Pause();
    }
}

void RememberVideoPlayer::LoadData(const std::string& stringData) {
    engine::VideoPlayer* player = Target();
    if (!player) return;
    auto data = LoadRecord<VideoPlayerData>(stringData);
    if (!data) return;
    // An empty ID means that no clip was stored, and the present clip stays.
    if (saveClipAsset && !data->clipAssetID.empty())
        player->clip = AssetLoader::RetrieveAsset(player->clip.get(), data->clipAssetID);
    player->time(data->currentTime);
    if (data->isPlaying) {
        if (player->isPrepared()) {
            player->Play();
        } else {
            PrepareThen(*player, true, data->currentTime);
        }
    } else if (data->currentTime > 0.0) {
        if (player->isPrepared()) {
            player->Pause();
        } else {
            PrepareThen(*player, false, data->currentTime);
        }
    } else {
        player->Stop();
    }
}

}  // namespace QV
