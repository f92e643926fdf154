-- How many transactions each user has logged.
CREATE VIEW user_input_count AS
SELECT user_id, count(*) AS input_count FROM input WHERE user_id IS NOT NULL GROUP BY user_id;
