-- The profile with the mood and tone of the assistant personality it chose; a profile
-- without a chosen personality keeps its own custom ones.
CREATE VIEW profile_with_dovra_personality AS
SELECT p.*, COALESCE(dp.mood, p.custom_mood) AS mood, COALESCE(dp.response_tone, p.custom_response_tone) AS response_tone
FROM profile p
LEFT JOIN dovra_personality dp ON dp.id = p.dovra_personality_id;
