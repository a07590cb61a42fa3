#include "mosaic/mosaic_mask_session.h"

#include "contracts/kz_video_playback.h"

namespace {

// Preset in the block output to see whether the player wrote it; no block edge is negative.
constexpr int kBlockNotWritten = -1;

}  // namespace

std::optional<std::vector<RECT>> CMosaicMaskSession::Open(const char* snapshotPath) {
    std::optional<std::vector<RECT>> read;
    int reportedState = kMosaicUnset;
    if (m_player != nullptr) {
        std::vector<RECT> regions;
        int reportedBlock = kBlockNotWritten;
        // One variable for both block outputs: the sizes are always equal.
        if (m_player->GetMosaicsPara(m_channel, &regions, &reportedState, &reportedBlock, &reportedBlock) !=
            0) {
            read = std::move(regions);
            KeepBlockSize(reportedBlock);
        } else {
            reportedState = kMosaicUnset;
        }
        CaptureWithoutMask(snapshotPath, read, reportedState, reportedBlock);
    }
    m_state = reportedState == kMosaicUnset ? kMosaicShown : reportedState;
    return read;
}

void CMosaicMaskSession::KeepBlockSize(int reported) {
    if (reported == kBlockNotWritten) {
        m_blockSize = kUnreportedBlockSize;
    } else if (reported > 0) {
        m_blockSize = reported;
    }
}

// The mask goes back exactly as read, so that opening and cancelling leaves the channel as it was. A
// block size the player did not tell cannot be written back: only the state is changed then.
void CMosaicMaskSession::CaptureWithoutMask(const char* snapshotPath,
                                            const std::optional<std::vector<RECT>>& read, int reportedState,
                                            int reportedBlock) {
    const bool blockKnown = reportedBlock != kBlockNotWritten;
    if (read.has_value()) {
        std::vector<RECT> hidden = *read;
        if (blockKnown) {
            m_player->SetMosaicsPara(m_channel, &hidden, kMosaicUnset, m_blockSize, m_blockSize);
        } else {
            m_player->SetMosaicsMode(m_channel, kMosaicUnset);
        }
    }
    DeleteFileA(snapshotPath);
    m_player->CaptureImage(m_channel, snapshotPath);
    if (!read.has_value()) {
        return;
    }
    std::vector<RECT> restored = *read;
    if (blockKnown) {
        m_player->SetMosaicsPara(m_channel, &restored, reportedState, reportedBlock, reportedBlock);
    } else {
        m_player->SetMosaicsMode(m_channel, reportedState);
    }
}

void CMosaicMaskSession::Save(const std::vector<RECT>& regions) {
    if (m_player == nullptr) {
        return;
    }
    std::vector<RECT> applied = regions;
    m_player->SetMosaicsPara(m_channel, &applied, m_state, m_blockSize, m_blockSize);
}
