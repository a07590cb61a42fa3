#include "mosaic/mosaic_mask_session.h"

#include "contracts/kz_video_playback.h"

std::optional<std::vector<RECT>> CMosaicMaskSession::Open(const char* snapshotPath) {
    std::optional<std::vector<RECT>> read;
    int reportedState = kMosaicUnset;
    if (m_player != nullptr) {
        std::vector<RECT> regions;
        int reportedBlock = kUnreportedBlockSize;
        // One variable for both block outputs: the sizes are always equal.
        if (m_player->GetMosaicsPara(m_channel, &regions, &reportedState, &reportedBlock, &reportedBlock) !=
            0) {
            if (reportedBlock > 0) {
                m_blockSize = reportedBlock;
            }
            read = regions;
            std::vector<RECT> hidden = regions;
            m_player->SetMosaicsPara(m_channel, &hidden, kMosaicUnset, m_blockSize, m_blockSize);
        } else {
            reportedState = kMosaicUnset;
        }
        DeleteFileA(snapshotPath);
        m_player->CaptureImage(m_channel, snapshotPath);
        if (read.has_value()) {
            // Back exactly as read, so that opening and cancelling leaves the channel as it was.
            m_player->SetMosaicsPara(m_channel, &regions, reportedState, reportedBlock, reportedBlock);
        }
    }
    m_state = reportedState == kMosaicUnset ? kMosaicShown : reportedState;
    return read;
}

void CMosaicMaskSession::Save(const std::vector<RECT>& regions) {
    if (m_player == nullptr) {
        return;
    }
    std::vector<RECT> applied = regions;
    m_player->SetMosaicsPara(m_channel, &applied, m_state, m_blockSize, m_blockSize);
}
