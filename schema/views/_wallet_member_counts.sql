-- How many members each wallet has; at least 1 (the owner) where the views use it.
CREATE VIEW _wallet_member_counts AS
SELECT wallet_id, count(*) AS member_count FROM wallet_members GROUP BY wallet_id;
